#pragma once
// The sound card, through SDL_mixer: one mixer channel per voice, each clip converted once to the
// card's format and kept until the output closes.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioOutput final : public AudioOutput {
 public:
  static constexpr int kChannels = 32;  ///< voices heard at once; a start beyond that is dropped

  /// Opens the default audio device. Throws std::runtime_error with SDL's reason when it cannot.
  MixerAudioOutput();
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  std::string_view name() const override { return "SDL_mixer"; }
  void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop, double secondsLeftInPass) override;
  /// Restarts channels that were told to loop only after they had begun playing once.
  void Refresh() override;

  /// The mixer channel playing `voice`, or -1 (for tests and logs).
  int ChannelOf(VoiceId voice) const;

 private:
  /// A clip in the card's format.
  struct Converted {
    std::shared_ptr<const AudioClip> clip;  ///< keeps the key alive
    std::vector<unsigned char> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    VoiceId voice = 0;  ///< the voice last started here
    Mix_Chunk* chunk = nullptr;
    bool looping = false;  ///< started to loop: only an expiry ends it
    bool rearm = false;    ///< loop turned on while playing once: restart it looping when it ends
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

  int frequency_ = 0;
  unsigned short format_ = 0;
  int channelsOut_ = 0;
  std::map<const AudioClip*, Converted> converted_;
  std::array<Channel, kChannels> channels_{};
};

}  // namespace engine
