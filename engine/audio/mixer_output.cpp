/*
 * Gives each voice an SDL_mixer channel and plays a copy of its clip converted to the format the
 * card opened with. Play records voice, chunk and loop state in channels_, and later calls find
 * the channel through ChannelOf, doing nothing once the voice has ended. ChunkFor fills the cache
 * on first use, and its bytes back the playing chunks until the destructor. SetLoop only marks a
 * channel that plays once; Refresh, run after it, does the restart.
 */
#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;  ///< about 23 ms of latency

// Maps 0..1 to SDL_mixer's 0..128, rounding to nearest: 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudioOutput::MixerAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw std::runtime_error(std::string("SDL audio: ") + SDL_GetError());
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    // The reason is copied before SDL is shut down, and the subsystem is closed by hand because
    // the destructor does not run when the constructor throws.
    const std::string reason = std::string("SDL_mixer: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(reason);
  }
  // The card may open with other values than those asked for; ChunkFor converts to what is read
  // here.
  Mix_QuerySpec(&frequency_, &format_, &channelsOut_);
  Mix_AllocateChannels(kChannels);
}

MixerAudioOutput::~MixerAudioOutput() {
  // Channels halt before their chunks go, since the mixer reads from them. Mix_FreeChunk releases
  // just the chunk header here: the samples belong to converted_.
  Mix_HaltChannel(-1);
  for (auto& [key, converted] : converted_) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip);
  const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
  if (channel < 0) {
    Log::Info("audio: no free channel for '" + clip->name() + "'; not heard");
    return;
  }
  Mix_Volume(channel, MixerVolume(volume));  // before it starts: no loud first buffer
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("audio: cannot play '" + clip->name() + "': " + Mix_GetError());
    return;
  }
  channels_[channel] = Channel{.voice = voice, .chunk = chunk, .looping = loop};
}

void MixerAudioOutput::Stop(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    channels_[channel] = Channel{};
  }
}

void MixerAudioOutput::SetPaused(VoiceId voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    if (paused) {
      Mix_Pause(channel);
    } else {
      Mix_Resume(channel);
    }
  }
}

void MixerAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerAudioOutput::SetLoop(VoiceId voice, bool loop, double secondsLeftInPass) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Channel& state = channels_[channel];
  // A looping channel can only be cut at the end of its pass (or have that cut called off); a
  // channel playing once is restarted looping by Refresh when its pass ends.
  if (state.looping) {
    // Rounded up so that the cut is not set before the pass ends: 1.2345 s gives 1235 ms.
    const int cutInMs = std::max(1, static_cast<int>(std::ceil(secondsLeftInPass * 1000.0)));  // 0 would mean never
    Mix_ExpireChannel(channel, loop ? 0 : cutInMs);
  } else {
    state.rearm = loop;
  }
}

void MixerAudioOutput::Refresh() {
  for (int channel = 0; channel < kChannels; ++channel) {
    Channel& state = channels_[channel];
    // A paused channel still counts as playing to Mix_Playing, so a held voice is not restarted.
    if (state.rearm && !Mix_Playing(channel)) {
      state.rearm = false;
      state.looping = Mix_PlayChannel(channel, state.chunk, -1) >= 0;
    }
  }
}

// A record outlives its sound, so a match counts only while the channel still plays.
int MixerAudioOutput::ChannelOf(VoiceId voice) const {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[channel].voice == voice) return Mix_Playing(channel) ? channel : -1;
  }
  return -1;
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto found = converted_.find(clip.get()); found != converted_.end()) return found->second.chunk;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(), format_,
                        static_cast<Uint8>(channelsOut_), frequency_) < 0) {
    Log::Error("audio: cannot convert '" + clip->name() + "': " + SDL_GetError());
    return nullptr;
  }
  Converted converted;
  converted.clip = clip;
  const std::size_t sourceBytes = clip->samples().size() * sizeof(float);
  // SDL converts in place, so the buffer must have room for len_mult times the source. 2205 mono
  // float samples are 8820 bytes; as 16-bit stereo at the same rate they are 8820 again.
  converted.bytes.resize(sourceBytes * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(converted.bytes.data(), clip->samples().data(), sourceBytes);
  cvt.buf = converted.bytes.data();
  cvt.len = static_cast<int>(sourceBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("audio: cannot convert '" + clip->name() + "': " + SDL_GetError());
    return nullptr;
  }
  converted.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
  if (!converted.chunk) {
    Log::Error("audio: cannot load '" + clip->name() + "': " + Mix_GetError());
    return nullptr;
  }
  // The chunk points into converted.bytes without a copy. Moving the vector keeps its heap block,
  // so the pointer stays valid in the map; a copied vector would leave it dangling.
  return converted_.emplace(clip.get(), std::move(converted)).first->second.chunk;
}

}  // namespace engine
