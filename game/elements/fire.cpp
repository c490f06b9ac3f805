/*
 * Starts the car's destruction on contact with fire, and sways flames by rescaling them each
 * frame.
 */
#include "game/elements/fire.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void Fire::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("car")) return;
  engine::Log::Info("Destroyed by Fire Trigger");
  if (CarControllerDB* car = CarControllerDB::instance.get()) StartRoutine(car->Car_rellover());
}

// Update scales from this stored value, not from the current scale, so the sway never builds up.
void Flicker::Start() { authoredScale_ = transform().localScale(); }

void Flicker::Update() {
  // With amount 0.12 the height runs between 0.88 and 1.12 of the authored one.
  const float sway = std::sin(rate * static_cast<float>(services().Get<engine::Time>().time) + phase);
  // Taller flames are narrower, so the flame seems to breathe rather than grow.
  transform().SetLocalScale({authoredScale_.x * (1.0f - 0.4f * amount * sway), authoredScale_.y * (1.0f + amount * sway),
                             authoredScale_.z});
}

}  // namespace game
