#include "engine/audio/audio_system.h"

#include <memory>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/mixer_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/base/log.h"

namespace engine {
namespace {
std::unique_ptr<AudioOutput> OpenOutput(bool headless) {
  if (headless) return std::make_unique<NullAudioOutput>();
  try {
    return std::make_unique<MixerAudioOutput>();
  } catch (const std::runtime_error& failure) {
    Log::Error(std::string("audio: no sound device (") + failure.what() + "); playing silently");
    return std::make_unique<NullAudioOutput>();
  }
}

/// The app's sounds, synthesized once per process: the clips never change, and every engine
/// (each headless run of verify-levels, each test) shares them instead of making them again.
const AudioLibrary& AppSounds() {
  static const AudioLibrary sounds = [] {
    AudioLibrary library;
    SynthesizeSounds(library);
    return library;
  }();
  return sounds;
}

}  // namespace

void AudioSystem::BeginFrame() { device_.Advance(time_.unscaledDeltaTime); }

void AudioSystem::EndFrame() { device_.Flush(); }

void AudioSystem::AppPause(bool paused) { device_.SetAppPaused(paused); }

void InstallAudio(Engine& engine, bool headless) {
  engine.services().Emplace<AudioLibrary>(AppSounds());
  AudioDevice& device = engine.services().Emplace<AudioDevice>(OpenOutput(headless));
  engine.AddSubsystem(std::make_unique<AudioSystem>(device, engine.time()));
}

}  // namespace engine
