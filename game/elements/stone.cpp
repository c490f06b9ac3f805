#include "game/elements/stone.h"

#include "engine/object/object.h"
#include "engine/physics/collider2d.h"
#include "game/elements/explosion_effect.h"
#include "game/elements/laser.h"

namespace game {

void Stone::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::Object& hit = other.gameObject();
  if (!hit.CompareTag("sharpObject") && !hit.CompareTag("obstacle")) return;
  SpawnEffect(explosion, transform());
  // A laser's housing and beam are parts of its object: hitting either hits the laser.
  if (Laser* laser = hit.GetComponentInParent<Laser>()) {
    laser->fireLaser = false;
    if (engine::Object* beam = laser->laser.get()) beam->SetActive(false);
  }
  gameObject().SetActive(false);
}

}  // namespace game
