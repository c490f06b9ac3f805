#include "game/vehicles/car_controller_db.h"

#include "engine/object/object.h"
#include "engine/object/scene.h"

namespace game {

void CarControllerDB::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

void CarControllerDB::moveTheCar(bool b) { carStartMoving = b; }

}  // namespace game
