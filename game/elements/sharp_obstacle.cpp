#include "game/elements/sharp_obstacle.h"

#include "engine/physics/collision2d.h"
#include "game/elements/pressure_plates.h"

namespace game {

void sharpObstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !PressesPlates(collision.gameObject->tag())) return;
  ShowPressed(*this, obstacleBtnOn);
  if (engine::Object* spikes = sharpObjectChild.get()) spikes->SetActive(true);
}

}  // namespace game
