#pragma once
// The app-wide audio singleton: two sources (music and effects), the interface and reward clips
// and the music tracks. It survives scene loads, and applies the saved audio switch by muting
// both sources when it starts. Callers reach it through `instance` and skip the call when it is
// absent.
//
// When created: if a live manager other than this one is `instance`, this copy destroys its
// component only (its object and sources stay); otherwise it becomes `instance` and its object
// is kept across scene loads. Once before its first frame: CheckAudioStatus.
//
// Effects are played on the effects source as "set the clip, then play it once as a one-shot",
// so they layer over whatever that source is doing (the car's engine loop, say). Starting to play
// restarts a source with its clip; the music source's volume changes only in PlayMenuMusic and
// PLayGameMusic. An operation whose source is not set does nothing.
//
// The configuration asset the authored manager also carries is used by no audio operation and is
// left out.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "engine/object/component.h"

namespace game {

class AudioManager : public engine::Component {
 public:
  static inline engine::Handle<AudioManager> instance;  ///< the app-wide instance

  static constexpr float kMenuMusicVolume = 0.7f;
  static constexpr float kGameMusicVolume = 0.4f;

  // Settings.
  engine::Handle<engine::AudioSource> musicSource;  ///< music and result jingles
  engine::Handle<engine::AudioSource> soundSource;  ///< interface and game effects; shared with GameSoundManager
  std::shared_ptr<const engine::AudioClip> click_Sound;     ///< button click
  std::shared_ptr<const engine::AudioClip> winSound;        ///< car reaches the win flag
  std::shared_ptr<const engine::AudioClip> negativeSound;   ///< line touches a no-draw zone
  std::shared_ptr<const engine::AudioClip> explosionSound;  ///< car breaks apart
  std::shared_ptr<const engine::AudioClip> stampSound;      ///< a stamp is shown
  std::shared_ptr<const engine::AudioClip> rewardSound;     ///< an item or coins are granted
  std::shared_ptr<const engine::AudioClip> coinSound;       ///< a flying coin arrives
  std::shared_ptr<const engine::AudioClip> menuMusic;
  std::shared_ptr<const engine::AudioClip> gameMusic;       ///< in-level music
  std::shared_ptr<const engine::AudioClip> winMusic;        ///< level-complete jingle
  std::shared_ptr<const engine::AudioClip> loseMusic;       ///< level-failed jingle

  void Awake() override;
  void Start() override;

  // Effects source: set the clip, then play it once as a one-shot.
  void playClikAudio();
  void playCoinSound();
  void playWinSound();
  void playNegativeSound();
  void playExplosionSound();
  void playStampSound();
  void playRewardSound();

  // Music source.
  /// Menu music: set the clip, start playing, then volume 0.7.
  void PlayMenuMusic();
  /// Game music: set the clip, volume 0.4, then start playing.
  void PLayGameMusic();
  /// The level-complete jingle, once, over whatever the music source plays.
  void playWinMusic();
  /// The level-failed jingle, once, over whatever the music source plays.
  void PlayLoseMusic();

  /// Unmutes both sources when the saved music status is not 0, else mutes both.
  void CheckAudioStatus();

 private:
  static void PlayOnce(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace game
