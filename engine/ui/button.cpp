/*
 * Decides whether a button may be pressed and which button a screen point belongs to. ButtonAt
 * resolves a point by raycast, IsReachable puts the button's own centre to it, and the finders
 * keep only buttons that pass both checks. Press tests interactability but not reachability, so
 * that is up to its callers.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupState::Of(gameObject()).interactable;
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  // A copy: a listener may change the list while it runs.
  const std::vector<Listener> listeners = listeners_;
  // A listener may destroy this button, so no member may be touched after this loop.
  for (const Listener& listener : listeners) listener();
  return true;
}

// Hover is worked out on demand; without settling first, the flag could still describe an earlier
// pointer position.
bool Button::isHovered() const {
  if (auto* events = services().Find<EventSystem>()) events->SettleHover();
  return hovered_;
}

// Disabled wins over pressed and pressed over hovered. Hover comes last because asking for it may
// cost a raycast.
Color Button::stateTint() const {
  if (!IsInteractable()) return disabledColor;
  if (pressed_) return pressedColor;
  return isHovered() ? hoverColor : normalColor;
}

Button* ButtonAt(const World& world, Vec2 screenPosition) {
  for (const RaycastResult& hit : RaycastAll(world, screenPosition)) {
    // The first live graphic decides alone: if no button sits at or above it, the result is null,
    // and so a plain panel blocks the buttons behind it.
    if (Graphic* graphic = hit.graphic.get()) return graphic->gameObject().GetComponentInParent<Button>();
  }
  return nullptr;
}

bool IsReachable(const World& world, const Button& button) {
  const auto* rect = button.GetComponent<RectTransform>();
  return rect && ButtonAt(world, rect->screenRect().center()) == &button;
}

std::vector<Button*> ActiveButtons(const World& world) {
  std::vector<Button*> buttons = world.Enabled<Button>();
  std::erase_if(buttons, [&world](const Button* button) {
    return !button->IsInteractable() || !IsReachable(world, *button);
  });
  std::sort(buttons.begin(), buttons.end(), [&world](const Button* a, const Button* b) {
    const std::string &nameA = a->gameObject().name(), &nameB = b->gameObject().name();
    return nameA != nameB ? nameA < nameB : world.ComesBefore(*a, *b);
  });
  return buttons;
}

Button* FindActiveButton(const World& world, std::string_view name) {
  Button* first = nullptr;
  for (Button* button : world.Enabled<Button>()) {
    // The cheap name test comes first, so the raycast runs only for matching buttons.
    if (button->gameObject().name() != name || !button->IsInteractable() || !IsReachable(world, *button)) continue;
    if (!first || world.ComesBefore(*button, *first)) first = button;
  }
  return first;
}

}  // namespace engine
