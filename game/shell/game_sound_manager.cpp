/*
 * Picks a clip by enumeration value and plays it on the effects source borrowed from the audio
 * manager. Awake claims the instance, Start fetches the source, and PlayaudioCLip does nothing
 * while there is no source.
 */
#include "game/shell/game_sound_manager.h"

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "game/shell/audio_manager.h"

namespace game {

void GameSoundManager::Awake() {
  engine::ClaimSingleInstance(instance, *this);
}

void GameSoundManager::Start() {
  // Read at Start rather than in Awake, as the audio manager sets its instance in its own Awake.
  const AudioManager* audio = AudioManager::instance.get();
  soundSource = audio ? audio->soundSource : nullptr;
}

void GameSoundManager::PlayaudioCLip(GamesAudioClipsList audioType) {
  using Clip = GamesAudioClipsList;
  engine::AudioSource* source = soundSource.get();
  if (!source) return;
  std::shared_ptr<const engine::AudioClip> chosen;
  switch (audioType) {
    case Clip::Car_idle: chosen = Car_idle; break;
    case Clip::car_horn: chosen = car_horn; break;
    case Clip::winLevlesnd: chosen = winLevlesnd; break;
    case Clip::loseSound: chosen = loseSound; break;
    case Clip::click_sound: chosen = click_sound; break;
    case Clip::car_acceleration: chosen = car_acceleration; break;
    case Clip::lose_sound_EFF: chosen = lose_sound_EFF; break;
    default: return;  // not a value of the enumeration
  }
  source->clip = chosen;
  source->Play();
  if (audioType == Clip::car_acceleration) source->SetVolume(kAccelerationVolume);
  // Set on every call because the source is shared: a horn after the looping engine must clear the
  // loop, and the next engine sound must set it again.
  source->SetLoop(audioType != Clip::car_horn);
}

}  // namespace game
