#include "game/elements/coin.h"

#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "game/core/constants.h"
#include "game/core/game_scne_manager.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void Coin::Start() {
  const Game_scneManager* manager = Game_scneManager::instance.get();
  engine::RectTransform* counter = manager ? manager->coinPoint.get() : nullptr;
  endPosition = counter ? &counter->gameObject() : nullptr;
}

void Coin::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().GetComponent<CarControllerDB>()) return;
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  const engine::Object* target = endPosition.get();
  if (!target) {
    Arrive();
    return;
  }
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
