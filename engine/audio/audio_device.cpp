/*
 * Tracks playing voices in frame time and passes their changes on to an audio output. Calls from
 * sources alter the voice list and mark what changed; Flush then hands over the stops, the starts
 * and the changes, and clears the marks. Advance moves the positions and drops finished voices
 * without asking the output. Pausing the app is the exception to the batching: it reaches the
 * output at once.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {
constexpr double kEndTolerance = 1e-9;  ///< frame steps summed in floating point may fall a hair short

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

AudioDevice::AudioDevice(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

AudioDevice::~AudioDevice() {
  for (const Voice& voice : voices_) {
    if (voice.sent) output_->Stop(voice.id);
  }
}

VoiceId AudioDevice::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) throw std::invalid_argument("AudioDevice::Start: no clip");
  // Ids count up from 1, so the initial 0 never names a voice.
  voices_.push_back(Voice{.id = ++lastId_, .clip = std::move(clip), .volume = ClampVolume(volume), .loop = loop});
  unsent_ = true;
  return lastId_;
}

void AudioDevice::Stop(VoiceId id) {
  const auto at = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  if (at == voices_.end()) return;
  // A voice the output has not started is simply dropped, so a start and stop between two flushes
  // make no sound.
  if (at->sent) {
    stopped_.push_back(id);
    unsent_ = true;
  }
  voices_.erase(at);
}

void AudioDevice::SetPaused(VoiceId id, bool paused) {
  if (Voice* voice = Find(id); voice && voice->paused != paused) {
    voice->paused = paused;
    // Flipped rather than set, so pausing and resuming between two flushes cancel out and the
    // output hears nothing of it. SetLoop does the same.
    voice->pausedChanged = !voice->pausedChanged;
    unsent_ = true;
  }
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
  // Compared after clamping: asking for 1.5 on a voice already at 1 changes nothing.
  if (Voice* voice = Find(id); voice && voice->volume != ClampVolume(volume)) {
    voice->volume = ClampVolume(volume);
    voice->volumeChanged = true;
    unsent_ = true;
  }
}

void AudioDevice::SetLoop(VoiceId id, bool loop) {
  if (Voice* voice = Find(id); voice && voice->loop != loop) {
    voice->loop = loop;
    voice->loopChanged = !voice->loopChanged;
    unsent_ = true;
  }
}

bool AudioDevice::Exists(VoiceId id) const { return Find(id) != nullptr; }

bool AudioDevice::IsPlaying(VoiceId id) const {
  const Voice* voice = Find(id);
  return voice && !voice->paused;
}

double AudioDevice::Position(VoiceId id) const {
  const Voice* voice = Find(id);
  return voice ? voice->position : 0.0;
}

void AudioDevice::Advance(double seconds) {
  if (appPaused_) return;
  std::erase_if(voices_, [seconds](Voice& voice) {
    if (voice.paused) return false;
    const double length = voice.clip->length();
    voice.position += seconds;
    if (voice.position + kEndTolerance < length) return false;
    // A looping clip of no length ends here too, since fmod by 0 would turn its position into NaN.
    if (!voice.loop || length <= 0.0) return true;  // the output lets it finish by itself
    // Keeps the overshoot, even over several passes: in a 2 s clip, 1.9 s plus 0.3 s gives 0.2 s,
    // and 5 s gives 1 s.
    voice.position = std::fmod(voice.position, length);
    // A position a hair short of the end counts as the end but passes through fmod unchanged, so
    // it is put back to the start.
    if (voice.position + kEndTolerance >= length) voice.position = 0.0;
    return false;
  });
}

void AudioDevice::Flush() {
  if (!std::exchange(unsent_, false)) {
    output_->Refresh();  // most frames: nothing to hand over
    return;
  }
  for (VoiceId id : stopped_) output_->Stop(id);
  stopped_.clear();
  for (Voice& voice : voices_) {
    if (!voice.sent) {
      output_->Play(voice.id, voice.clip, voice.volume, voice.loop);
      // Play has no paused argument, so a voice that should hold is paused right after its start.
      if (voice.paused || appPaused_) output_->SetPaused(voice.id, true);
      voice.sent = true;
    } else {
      if (voice.volumeChanged) output_->SetVolume(voice.id, voice.volume);
      // The last argument is the time left in the current pass: 1.5 s for a 2 s clip at 0.5 s.
      if (voice.loopChanged) output_->SetLoop(voice.id, voice.loop, voice.clip->length() - voice.position);
      if (voice.pausedChanged && !appPaused_) output_->SetPaused(voice.id, voice.paused);
    }
    voice.volumeChanged = voice.loopChanged = voice.pausedChanged = false;
  }
  output_->Refresh();
}

void AudioDevice::SetAppPaused(bool paused) {
  if (appPaused_ == paused) return;
  appPaused_ = paused;
  for (const Voice& voice : voices_) {
    // Voices paused on their own are passed over, so coming back to the app does not resume them.
    if (voice.sent && !voice.paused) output_->SetPaused(voice.id, paused);
  }
}

AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
  const auto at = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return at == voices_.end() ? nullptr : &*at;
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId id) const {
  return const_cast<AudioDevice*>(this)->Find(id);
}

}  // namespace engine
