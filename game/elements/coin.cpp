/*
 * Turns a contact with the car into one counted coin, either after a flight to the counter or at
 * once when there is no target.
 */
#include "game/elements/coin.h"

#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "game/state/constants.h"
#include "game/state/level_flow.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void Coin::Start() {
  const SceneFlow* flow = SceneFlow::current.get();
  engine::RectTransform* counter = flow ? flow->coinPoint.get() : nullptr;
  endPosition = counter ? &counter->gameObject() : nullptr;
}

void Coin::OnTriggerEnter2D(engine::Collider2D& other) {
  // The controller must sit on the collider's own object; a parent is not searched.
  if (!other.gameObject().GetComponent<CarControllerDB>()) return;
  // Switched off before the flight, so a second contact cannot count the coin twice.
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  const engine::Object* target = endPosition.get();
  if (!target) {
    Arrive();
    return;
  }
  // The flight may outlast the coin, so its end goes through a handle.
  engine::Handle<Coin> self(this);
  services().Get<engine::Tweens>().MoveFollow(gameObject(), *target, time).OnComplete([self] {
    if (Coin* coin = self.get(); coin && coin->isActiveAndEnabled()) coin->Arrive();
  });
}

void Coin::Arrive() {
  Constants::coinsCollected += 1;
  gameObject().SetActive(false);
}

}  // namespace game
