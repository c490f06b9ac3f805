/*
 * Counts the fixed steps in which a ray to the left finds ground or a line, and past the limit
 * starts the car's destruction.
 */
#include "game/vehicles/ray_check.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/world.h"
#include "engine/physics/physics2d.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void RayCheck::FixedUpdate() {
  const engine::Object* origin = rayPoint ? rayPoint.get() : &gameObject();
  const engine::Vec3 from = origin->transform().position();
  const auto hit = engine::Physics2D::Raycast({from.x, from.y}, {-1.0f, 0.0f}, kReach);
  const engine::Object* object = hit ? hit->gameObject() : nullptr;
  if (!object || !(object->CompareTag("Ground") || object->CompareTag("line"))) return;
  engine::Log::Info("Raycast Hit on gameobject name:" + object->name());
  ++count;
  engine::Log::Info("Count of ground hit: " + std::to_string(count));
  // The hits need not be consecutive: 600, a gap and 401 more make 1001, the first count to get
  // past this test.
  if (count <= kStepsToDestroy) return;
  if (CarControllerDB* car = world().FindObjectOfType<CarControllerDB>()) StartRoutine(car->Car_rellover());
}

}  // namespace game
