#include "game/vehicles/car_controller_db.h"

#include "engine/object/single_instance.h"

namespace game {

void CarControllerDB::Awake() { engine::ClaimSingleInstance(instance, *this); }

void CarControllerDB::moveTheCar(bool b) { carStartMoving = b; }

}  // namespace game
