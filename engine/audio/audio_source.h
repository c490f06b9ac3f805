#pragma once
// A component that plays clips on the engine's AudioDevice: one main clip (Play, optionally
// looping) and any number of one-shots layered over it. Volume and mute apply at once to all of
// them; a muted source plays silently and keeps time.
//
// Every Play and PlayOneShot is announced as a "sound" event {clip, muted}, so the headless trace
// shows each sound and whether it was heard. Without an AudioDevice service the events still go
// out but nothing plays. Disabling the source (or its object) stops everything it plays.

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/object/component.h"

namespace engine {

class AudioClip;
class AudioDevice;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;  ///< what Play plays
  bool playOnAwake = false;                ///< Play each time the source becomes enabled

  /// Restarts the source with `clip` from its beginning (one-shots carry on).
  void Play();
  /// Plays `oneShot` once over whatever the source is doing, at volume() * volumeScale. Not
  /// looped, not affected by Play; Stop and Pause apply to it.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  /// Ends the main clip and every one-shot.
  void Stop();
  /// Holds everything the source plays; UnPause (not Play) carries on from there.
  void Pause();
  void UnPause();

  float volume() const { return volume_; }
  void SetVolume(float volume);  ///< clamped to 0..1
  bool loop() const { return loop_; }
  void SetLoop(bool loop);  ///< the main clip starts over at its end; one-shots never loop
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  /// The main clip or a one-shot is playing (not paused).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  AudioDevice* device() const;
  /// Starts a voice and announces it; 0 when the clip is missing or nothing can play it.
  VoiceId StartVoice(const std::shared_ptr<const AudioClip>& what, float volumeScale, bool loop, const char* call);
  float Audible(float volumeScale) const { return mute_ ? 0.0f : volume_ * volumeScale; }
  void ApplyVolume();
  void ForgetEnded();

  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
  VoiceId main_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
