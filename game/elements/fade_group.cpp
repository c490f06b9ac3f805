/*
 * Runs the fades: Appear and Disappear call Step once per frame while their turning flag is up,
 * and lower it when Step reports the end.
 */
#include "game/elements/fade_group.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/physics/collider2d.h"

namespace game {

bool FadeGroup::Step(float target, bool solid) {
  // Colliders switch before any opacity changes, so a piece is solid, or passable, from the fade's
  // first frame.
  for (auto& piece : spriteRenderers) {
    if (auto* renderer = piece.get()) {
      if (auto* collider = renderer->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(solid);
    }
  }
  const float change = target > 0.5f ? fadeSpeed : -fadeSpeed;
  const int pieces = static_cast<int>(spriteRenderers.size());
  bool ended = false;
  for (auto& piece : spriteRenderers) {
    auto* renderer = piece.get();
    if (!renderer) continue;
    float& alpha = renderer->color.a;
    alpha = std::clamp(alpha + change, 0.0f, 1.0f);
    // The exact comparison works because the clamp lands on exactly 0 or 1.
    if (alpha == target) {
      counter += 1;
      if (counter == pieces) ended = true;
    }
  }
  return ended;
}

void Appear::Update() {
  if (!turningSpriteOn) return;
  if (Step(1.0f, true)) {
    isSpriteOn = true;
    turningSpriteOn = false;
  }
}

void Disappear::Update() {
  if (!turningSpriteOff) return;
  if (Step(0.0f, false)) {
    isSpriteOff = true;
    turningSpriteOff = false;
  }
}

}  // namespace game
