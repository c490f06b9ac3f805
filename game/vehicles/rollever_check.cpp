/*
 * Sorts the roof's contacts by tag and starts the car's destruction on the first one that counts.
 */
#include "game/vehicles/rollever_check.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/collision2d.h"
#include "game/state/constants.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void RolleverCheck::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Object* other = collision.gameObject;
  if (fTime || !other) return;
  const bool turnedOver = other->CompareTag("Ground") || other->CompareTag("line");
  // An obstacle touched after the win leaves fTime false, so ground or a line can still set the
  // sensor off later.
  const bool struck = other->CompareTag("obstacle") && !Constants::levelComplete;
  if (!turnedOver && !struck) return;
  fTime = true;
  if (CarControllerDB* car = CarControllerDB::instance.get()) StartRoutine(car->Car_rellover());
  engine::Log::Info("Rollover check destroy call by :" + other->name());
}

}  // namespace game
