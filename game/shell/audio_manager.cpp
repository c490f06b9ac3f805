/*
 * Plays the app's music and effects through two sources and keeps the object that holds the
 * manager alive across scene loads. Effects and result jingles go through PlayOnce, while the menu
 * and game tracks replace the music source's clip and start it. The saved mute is applied to both
 * sources at Start, and again whenever CheckAudioStatus is called.
 */
#include "game/shell/audio_manager.h"

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "engine/scene/scene_manager.h"
#include "game/state/preference_manager.h"

namespace game {

void AudioManager::Awake() {
  // A later copy removes only itself: its object and sources stay.
  if (!engine::ClaimSingleInstance(instance, *this, engine::DuplicateCopy::DestroyComponent)) return;
  // Reached just by the copy that claimed the instance, so a duplicate's object is not carried
  // between scenes.
  if (auto* scenes = services().Find<engine::SceneManager>()) scenes->DontDestroyOnLoad(gameObject());
}

void AudioManager::Start() { CheckAudioStatus(); }

void AudioManager::PlayOnce(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip) {
  if (!source) return;
  // The clip stays on the source afterwards, so a later Play there needs its own clip set first,
  // as PlayMenuMusic and PLayGameMusic do.
  source->clip = clip;
  source->PlayOneShot(clip);
}

void AudioManager::playClikAudio() { PlayOnce(soundSource.get(), click_Sound); }
void AudioManager::playCoinSound() { PlayOnce(soundSource.get(), coinSound); }
void AudioManager::playWinSound() { PlayOnce(soundSource.get(), winSound); }
void AudioManager::playNegativeSound() { PlayOnce(soundSource.get(), negativeSound); }
void AudioManager::playExplosionSound() { PlayOnce(soundSource.get(), explosionSound); }
void AudioManager::playStampSound() { PlayOnce(soundSource.get(), stampSound); }
void AudioManager::playRewardSound() { PlayOnce(soundSource.get(), rewardSound); }
void AudioManager::playWinMusic() { PlayOnce(musicSource.get(), winMusic); }
void AudioManager::PlayLoseMusic() { PlayOnce(musicSource.get(), loseMusic); }

void AudioManager::PlayMenuMusic() {
  engine::AudioSource* music = musicSource.get();
  if (!music) return;
  music->clip = menuMusic;
  music->Play();
  music->SetVolume(kMenuMusicVolume);
}

void AudioManager::PLayGameMusic() {
  engine::AudioSource* music = musicSource.get();
  if (!music) return;
  music->clip = gameMusic;
  music->SetVolume(kGameMusicVolume);
  music->Play();
}

void AudioManager::CheckAudioStatus() {
  const bool muted = PreferenceManager::GetMusicStatus() == 0;
  // Each source is tested by itself, so a missing one does not keep the other from being muted.
  for (const auto& source : {musicSource, soundSource}) {
    if (engine::AudioSource* playing = source.get()) playing->SetMute(muted);
  }
}

}  // namespace game
