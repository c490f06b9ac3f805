#pragma once
// An audio output that writes down what the device tells it, one line per call.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace engine::testing {

class RecordingOutput final : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<std::string>& calls) : calls_(calls) {}

  std::string_view name() const override { return "recording"; }
  void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
    Write("play " + std::to_string(voice) + " " + clip->name() + " volume " + Number(volume) + (loop ? " loop" : " once"));
  }
  void Stop(VoiceId voice) override { Write("stop " + std::to_string(voice)); }
  void SetPaused(VoiceId voice, bool paused) override {
    Write((paused ? "pause " : "resume ") + std::to_string(voice));
  }
  void SetVolume(VoiceId voice, float volume) override { Write("volume " + std::to_string(voice) + " " + Number(volume)); }
  void SetLoop(VoiceId voice, bool loop, double left) override {
    Write((loop ? "loop " : "once ") + std::to_string(voice) + " left " + Number(static_cast<float>(left)));
  }

 private:
  static std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
  }
  void Write(std::string line) { calls_.push_back(std::move(line)); }
  std::vector<std::string>& calls_;
};

/// A clip of `seconds` of quiet mono samples at 100 frames a second (whole frames are easy to count).
inline std::shared_ptr<const AudioClip> QuietClip(std::string name, double seconds) {
  return std::make_shared<const AudioClip>(std::move(name), 1, 100,
                                           std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.1f));
}

}  // namespace engine::testing
