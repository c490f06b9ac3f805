/*
 * Links a key to the key display: Start finds the display and fixes the flight's target, and the
 * car's contact counts the key and sends it there.
 */
#include "game/elements/key.h"

#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "game/state/constants.h"
#include "game/state/level_flow.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void Key::Start() {
  if (const SceneFlow* flow = SceneFlow::current.get()) {
    // With a manager present its answer replaces the authored display, even when it is null.
    engine::Object* display = flow->keyDisplay();
    keyHolder = display ? display->GetComponent<KeyHolder>() : nullptr;
  }
  KeyHolder* holder = keyHolder.get();
  if (!holder || holder->gameObject().childCount() == 0) return;
  engine::Object& slot = holder->gameObject().child(0);
  endPosition = slot;
  endPos = engine::Vec2(slot.transform().position());
}

void Key::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().GetComponent<CarControllerDB>()) return;
  // Switched off before counting, so the flying key cannot be picked up twice.
  if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  Constants::keyCollected += 1;
  KeyHolder* holder = keyHolder.get();
  if (!endPosition || !holder) {
    gameObject().SetActive(false);
    return;
  }
  holder->TempKeyCount();
  holder->PopIn();
  // The tween's callback holds a handle, not `this`, because the key may be destroyed during the
  // flight.
  engine::Handle<Key> self(this);
  const engine::Vec3 to{endPos.x, endPos.y, transform().position().z};
  services().Get<engine::Tweens>().Move(gameObject(), to, time).OnComplete([self] {
    if (Key* key = self.get(); key && key->isActiveAndEnabled()) key->gameObject().SetActive(false);
  });
}

}  // namespace game
