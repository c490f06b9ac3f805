#pragma once
// Plugs sound into the frame loop: voices move on by each frame's real length before the frame's
// work (sound keeps playing when the game's time scale is 0, as it does on a phone), what the
// frame changed reaches the output at its very end, and everything holds while the app is paused.

#include "engine/runtime/engine.h"
#include "engine/runtime/subsystem.h"

namespace engine {

class AudioDevice;

class AudioSystem final : public Subsystem {
 public:
  AudioSystem(AudioDevice& device, const Time& time) : device_(device), time_(time) {}

  void BeginFrame() override;
  void EndFrame() override;
  void AppPause(bool paused) override;

 private:
  AudioDevice& device_;  ///< an engine service, which outlives its subsystems
  const Time& time_;
};

/// Registers the AudioLibrary (every app sound, synthesized now) and the AudioDevice, and adds
/// the AudioSystem. Headless, the device is silent; otherwise it opens the sound card through
/// SDL_mixer and, when that fails, logs why and plays silently.
void InstallAudio(Engine& engine, bool headless);

}  // namespace engine
