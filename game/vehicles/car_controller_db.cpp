#include "game/vehicles/car_controller_db.h"

#include "engine/object/single_instance.h"
#include "game/shell/game_sound_manager.h"

namespace game {

void CarControllerDB::Awake() { engine::ClaimSingleInstance(instance, *this); }

void CarControllerDB::moveTheCar(bool b) {
  if (b) {
    if (GameSoundManager* sound = GameSoundManager::instance.get()) {
      sound->PlayaudioCLip(GameSoundManager::GamesAudioClipsList::car_acceleration);
    }
  }
  carStartMoving = b;
}

}  // namespace game
