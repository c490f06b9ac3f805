/*
 * Springs the spikes when a plate is pressed, then reports a car's trigger contact with them to
 * the car's controllers. Trigger contacts do not arrive as collisions, so Spikes builds a
 * Collision2D and calls the handlers itself.
 */
#include "game/elements/sharp_obstacle.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "game/elements/pressure_plates.h"
#include "game/vehicles/car_controler.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void sharpObstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !PressesPlates(*collision.gameObject)) return;
  ShowPressed(*this, obstacleBtnOn);
  if (engine::Object* spikes = sharpObjectChild.get()) spikes->SetActive(true);
}

void Spikes::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Object& part = other.gameObject();
  if (!part.CompareTag("car")) return;
  // Filled in from the car's point of view: `gameObject` is the spikes, so a tag check in the
  // handler reads the spikes' tag.
  engine::Collision2D touch;
  touch.collider = GetComponent<engine::Collider2D>();
  touch.otherCollider = &other;
  touch.gameObject = &gameObject();
  // The wheels are bodies of their own: the car's controllers sit on the chassis above them.
  if (auto* car = part.GetComponentInParent<CarControllerDB>()) car->OnCollisionEnter2D(touch);
  if (auto* car = part.GetComponentInParent<CarControler>()) car->OnCollisionEnter2D(touch);
}

}  // namespace game
