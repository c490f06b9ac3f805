/*
 * Holds the bomb's body static from Start and sets it off on a trigger contact, told apart by tag;
 * contacts with other tags are ignored.
 */
#include "game/elements/bomb.h"

#include "engine/object/object.h"
#include "engine/physics/collider2d.h"
#include "game/elements/explosion_effect.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void Bomb::Start() {
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* body = rb.get()) body->SetBodyType(engine::RigidbodyType2D::Static);
}

void Bomb::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::Object& hit = other.gameObject();
  if (hit.CompareTag("car")) {
    Explode();
    // The routine comes from the live car controller, whichever object tagged "car" was hit. It
    // has to start before the bomb is hidden.
    if (CarControllerDB* car = CarControllerDB::instance.get()) StartRoutine(car->Car_rellover());
    gameObject().SetActive(false);
  } else if (hit.CompareTag("Ground")) {
    Explode();
    gameObject().SetActive(false);
  }
}

void Bomb::Explode() { SpawnEffect(explosionEffect, transform()); }

}  // namespace game
