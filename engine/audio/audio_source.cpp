/*
 * Plays one main voice and a list of one-shot voices on the AudioDevice service, keeping their ids
 * while the device keeps their playing state. Play and PlayOneShot both go through StartVoice,
 * which checks, announces and starts. The setters store their value first and then push it to the
 * running voices, so it also counts for later starts. The device is looked up anew in each call;
 * without one the stored state still changes.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/object/object.h"

namespace engine {

// The new voice starts before the old one stops, so a refused start (no clip, source disabled, no
// device) leaves the current sound and the pause state as they were.
void AudioSource::Play() {
  const VoiceId fresh = StartVoice(clip, 1.0f, loop_, "Play");
  if (!fresh) return;
  device()->Stop(main_);
  main_ = fresh;
  if (paused_) UnPause();  // a fresh start plays, and so do the one-shots it held
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  // Voices the device no longer knows are dropped first, so the list does not grow with each shot.
  ForgetEnded();
  if (VoiceId voice = StartVoice(oneShot, volumeScale, false, "PlayOneShot")) {
    oneShots_.push_back({voice, volumeScale});
    // A shot started while the source is paused is held at once and waits with the others.
    if (paused_) device()->SetPaused(voice, true);
  }
}

void AudioSource::Stop() {
  if (AudioDevice* output = device()) {
    output->Stop(main_);
    for (const OneShot& shot : oneShots_) output->Stop(shot.voice);
  }
  main_ = 0;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  if (AudioDevice* output = device()) {
    output->SetPaused(main_, true);
    for (const OneShot& shot : oneShots_) output->SetPaused(shot.voice, true);
  }
}

void AudioSource::UnPause() {
  paused_ = false;
  if (AudioDevice* output = device()) {
    output->SetPaused(main_, false);
    for (const OneShot& shot : oneShots_) output->SetPaused(shot.voice, false);
  }
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioDevice* output = device()) output->SetLoop(main_, loop);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

bool AudioSource::isPlaying() const {
  const AudioDevice* output = device();
  if (!output) return false;
  return output->IsPlaying(main_) || std::any_of(oneShots_.begin(), oneShots_.end(), [output](const OneShot& shot) {
           return output->IsPlaying(shot.voice);
         });
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioDevice* AudioSource::device() const { return services().Find<AudioDevice>(); }

VoiceId AudioSource::StartVoice(const std::shared_ptr<const AudioClip>& what, float volumeScale, bool loop,
                                const char* call) {
  const std::string where = std::string("AudioSource.") + call + " on '" + gameObject().name() + "'";
  if (!what) {
    Log::Error(where + ": no clip");
    return 0;
  }
  if (!enabled() || !gameObject().activeInHierarchy()) {
    Log::Error(where + ": the source is disabled; '" + what->name() + "' not played");
    return 0;
  }
  // Refused starts have returned by now, so they log an error and no sound event.
  Log::Emit("sound", {{"clip", what->name()}, {"muted", mute_}});
  AudioDevice* output = device();
  return output ? output->Start(what, Audible(volumeScale), loop) : 0;
}

// Works each volume out afresh from the stored scale, so unmuting restores it: at volume 0.5 a
// shot scaled 0.8 gets 0.4, then 0 while muted, then 0.4 again.
void AudioSource::ApplyVolume() {
  AudioDevice* output = device();
  if (!output) return;
  output->SetVolume(main_, Audible(1.0f));
  for (const OneShot& shot : oneShots_) output->SetVolume(shot.voice, Audible(shot.volumeScale));
}

void AudioSource::ForgetEnded() {
  const AudioDevice* output = device();
  std::erase_if(oneShots_, [output](const OneShot& shot) { return !output || !output->Exists(shot.voice); });
}

}  // namespace engine
