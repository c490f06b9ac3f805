/*
 * Grows the beam frame by frame and reacts to its contacts. A blocking contact clears `fireLaser`,
 * after which Update returns early and the beam keeps its last length until the flag is raised
 * again.
 */
#include "game/elements/laser.h"

#include "engine/base/log.h"
#include "engine/physics/collision2d.h"
#include "engine/time/time.h"
#include "game/elements/prop.h"
#include "game/state/constants.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void Laser::Update() {
  engine::Object* beam = laser.get();
  if (!fireLaser || !beam) return;
  engine::Vec3 scale = beam->transform().localScale();
  // Growth is linear: with a multiplier of 2, a frame of 0.02 s adds 0.04 to the x scale, whatever
  // its current value.
  scale.x += speedMultiplier * services().Get<engine::Time>().deltaTime;
  beam->transform().SetLocalScale(scale);
}

void Laser::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Object* other = collision.gameObject;
  if (!other) return;
  if (other->CompareTag("obstacle") || other->GetComponent<Prop>()) {
    engine::Log::Info("collided with obstacle");
    fireLaser = false;
    if (engine::Object* beam = laser.get(); beam && beam->childCount() > 0) beam->child(0).SetActive(false);
  }
  if (other->CompareTag("car") && !Constants::levelComplete) {
    if (CarControllerDB* car = CarControllerDB::instance.get()) StartRoutine(car->Car_rellover());
    engine::Log::Info("Laser destroy call");
  }
}

}  // namespace game
