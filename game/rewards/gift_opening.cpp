/*
 * Looks up the animator each frame and hides closedGift when "Open" reads true; without an
 * animator nothing happens.
 */
#include "game/rewards/gift_opening.h"

#include "engine/anim/animator.h"
#include "engine/object/object.h"

namespace game {

void GiftOpening::LateUpdate() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator || !animator->GetTrigger("Open")) return;
  if (engine::Object* gift = closedGift.get()) gift->SetActive(false);
}

}  // namespace game
