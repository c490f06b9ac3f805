#pragma once
// The game scene's player of the car's engine, horn and result sounds, chosen by an enumeration.
// It owns no source: once before its first frame it takes the effects source of the audio
// manager, so that manager's mute applies to the car too, and the horn, played on the same
// source, replaces the looping engine sound. Without an audio manager the car plays nothing.
//
// When created: if a live manager is `instance`, this copy destroys its whole object; otherwise
// it becomes `instance`. It lives with its scene.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "engine/object/component.h"

namespace game {

class GameSoundManager : public engine::Component {
 public:
  enum class GamesAudioClipsList {
    Car_idle = 0,
    car_horn = 1,
    winLevlesnd = 2,
    loseSound = 3,
    click_sound = 4,
    car_acceleration = 5,
    lose_sound_EFF = 6,
  };

  static inline engine::Handle<GameSoundManager> instance;  ///< the live manager of the current scene

  static constexpr float kAccelerationVolume = 0.8f;

  // Settings: one clip per enumeration value.
  std::shared_ptr<const engine::AudioClip> Car_idle;
  std::shared_ptr<const engine::AudioClip> car_horn;
  std::shared_ptr<const engine::AudioClip> winLevlesnd;
  std::shared_ptr<const engine::AudioClip> loseSound;
  std::shared_ptr<const engine::AudioClip> click_sound;
  std::shared_ptr<const engine::AudioClip> car_acceleration;
  std::shared_ptr<const engine::AudioClip> lose_sound_EFF;

  // Run-time state.
  engine::Handle<engine::AudioSource> soundSource;  ///< the audio manager's effects source, taken at Start

  void Awake() override;
  void Start() override;

  /// Sets the source's clip to the one of `audioType` and starts playing it: the horn once, every
  /// other clip looped (car_acceleration at volume 0.8). A value outside the enumeration, or no
  /// source, plays nothing.
  void PlayaudioCLip(GamesAudioClipsList audioType);
};

}  // namespace game
