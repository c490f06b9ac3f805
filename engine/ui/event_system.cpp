#include "engine/ui/event_system.h"

#include "engine/base/services.h"
#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"

namespace engine {

Button* EventSystem::ButtonAt(Vec2 screenPosition) const {
  for (const RaycastResult& hit : RaycastAll(world_, screenPosition)) {
    if (Graphic* graphic = hit.graphic.get()) return graphic->gameObject().GetComponentInParent<Button>();
  }
  return nullptr;
}

void EventSystem::Process() {
  const Input* input = services_.Find<Input>();
  if (!input) return;
  const Vec2 at = input->mousePosition();
  Handle<Button> clicked;
  if (input->GetMouseButtonDown(0)) {
    if (Button* previous = pressed_.get()) previous->pressed_ = false;
    Button* target = ButtonAt(at);
    pressed_ = target && target->IsInteractable() ? target : nullptr;
    if (Button* button = pressed_.get()) button->pressed_ = true;
  }
  if (Button* held = pressed_.get(); held && input->GetMouseButton(0)) {
    held->pressed_ = ButtonAt(at) == held;  // looks pressed only while the finger is on it
  }
  if (input->GetMouseButtonUp(0)) {
    Button* pressed = pressed_.get();
    if (pressed && ButtonAt(at) == pressed) clicked = pressed;
    if (pressed) pressed->pressed_ = false;
    pressed_.reset();
  }
  if (Button* button = clicked.get()) button->Press();
}

bool EventSystem::IsPointerOverUI() const {
  const Input* input = services_.Find<Input>();
  return input && engine::IsPointerOverUI(world_, input->mousePosition());
}

}  // namespace engine
