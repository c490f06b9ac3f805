/*
 * Each frame moves the pointer and stretches the bar until the car's x reaches the pointer's; then
 * both are reset and `stop` holds Update still until the Resume routine clears it.
 */
#include "game/menu/draw_line_anim.h"

#include <glm/geometric.hpp>

namespace game {

void DrawLineAnim::Start() { Reset(); }

void DrawLineAnim::Update() {
  engine::Object* hand = pointer.get();
  engine::Object* bar = barObject.get();
  if (stop || !hand || !bar) return;
  engine::Transform& at = hand->transform();
  const engine::Vec3 toEnd = endPosition - at.localPosition();
  const float distance = glm::length(toEnd);
  // The last step lands exactly on the end: with 12 units left the pointer moves 5, 5, then 2. At
  // distance 0 this choice also avoids a division by zero.
  at.SetLocalPosition(distance <= kPointerStep ? endPosition : at.localPosition() + toEnd * (kPointerStep / distance));
  engine::Vec3 scale = bar->transform().localScale();
  scale.x += kBarGrowth;
  bar->transform().SetLocalScale(scale);

  const MenuCarControl* car = carControl.get();
  // Only x is compared, so a pass relies on the pointer starting to the right of the car.
  if (car && at.localPosition().x <= car->transform().localPosition().x) {
    Reset();
    stop = true;
    StartRoutine(Resume());
  }
}

void DrawLineAnim::Reset() {
  if (engine::Object* hand = pointer.get()) hand->transform().SetLocalPosition(startPosition);
  if (engine::Object* bar = barObject.get()) bar->transform().SetLocalScale(startScale);
}

engine::Routine DrawLineAnim::Resume() {
  co_await engine::Wait(kPause);
  stop = false;
}

}  // namespace game
