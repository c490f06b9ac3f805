#pragma once
// The engine's sound device, as audio sources see it: voices, each one clip playing from its
// start once or looping, started, paused, re-voiced and stopped at any point of a frame.
//
// The device itself keeps every voice's place in its clip in frame time, whatever the output,
// so a headless run knows exactly what is playing when. What changed during a frame reaches the
// output together at the end of the frame (Flush): a source that is told "play, volume 0.8, loop"
// in one call starts once, already looping at 0.8.

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class AudioDevice {
 public:
  explicit AudioDevice(std::unique_ptr<AudioOutput> output);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Starts `clip` (which must not be null) from its beginning at `volume` (clamped to 0..1;
  /// 0 plays silently). A looping voice plays until stopped; another ends at its clip's end.
  VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  /// The calls below ignore voices that have ended or were never started.
  void Stop(VoiceId voice);
  void SetPaused(VoiceId voice, bool paused);
  void SetVolume(VoiceId voice, float volume);
  /// A voice that stops looping ends at the end of its current pass through the clip.
  void SetLoop(VoiceId voice, bool loop);

  /// Started, and neither ended nor stopped (a paused voice still exists).
  bool Exists(VoiceId voice) const;
  /// Exists and is not paused.
  bool IsPlaying(VoiceId voice) const;
  /// Seconds into the current pass through the voice's clip; 0 for no voice.
  double Position(VoiceId voice) const;

  /// Moves every playing voice on by `seconds` of frame time, unless the app is paused.
  void Advance(double seconds);
  /// Hands this frame's starts, changes and stops to the output.
  void Flush();
  /// The app went to the background (every voice holds) or came back.
  void SetAppPaused(bool paused);
  bool appPaused() const { return appPaused_; }

  const AudioOutput& output() const { return *output_; }

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  ///< seconds into the current pass
    float volume;
    bool loop;
    bool paused = false;
    bool sent = false;       ///< the output has started it
    bool volumeChanged = false, loopChanged = false, pausedChanged = false;  ///< since the last flush
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  std::unique_ptr<AudioOutput> output_;
  std::vector<Voice> voices_;
  std::vector<VoiceId> stopped_;  ///< sent voices to silence at the next flush
  VoiceId lastId_ = 0;
  bool unsent_ = false;  ///< a start, change or stop waits for the next flush
  bool appPaused_ = false;
};

}  // namespace engine
