#pragma once
// Where the device's voices are heard. The device decides what plays and for how long; an output
// only mirrors those decisions on real hardware, or nowhere (the silent output of headless runs
// and tests). Outputs are told about a voice only at the device's end-of-frame flush.

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

/// One clip playing on the device; 0 is no voice.
using VoiceId = std::uint32_t;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// For logs: "silent", "SDL_mixer", ...
  virtual std::string_view name() const = 0;
  /// Starts `clip` from its beginning. The output keeps the clip alive while it needs it.
  virtual void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
  /// Silences the voice at once. Voices that end by themselves are never stopped.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// `secondsLeftInPass`: how much of the current pass through the clip is still to play.
  virtual void SetLoop(VoiceId voice, bool loop, double secondsLeftInPass) = 0;
  /// Once at the end of every flush, after the calls above.
  virtual void Refresh() {}
};

/// Plays nothing: the device alone keeps time.
class NullAudioOutput final : public AudioOutput {
 public:
  std::string_view name() const override { return "silent"; }
  void Play(VoiceId, const std::shared_ptr<const AudioClip>&, float, bool) override {}
  void Stop(VoiceId) override {}
  void SetPaused(VoiceId, bool) override {}
  void SetVolume(VoiceId, float) override {}
  void SetLoop(VoiceId, bool, double) override {}
};

}  // namespace engine
