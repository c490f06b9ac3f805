/*
 * Turns a frame's mouse and key input into button presses. Process updates the held button, then
 * hover, then picks the buttons for keys, and runs listeners last, since they may destroy buttons
 * or load scenes; handles carry the chosen buttons across those calls. Hover is only marked as
 * unsettled there, and SettleHover does the raycast once somebody asks.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/base/services.h"
#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"

namespace engine {

// Clears the previous button before setting the new one, so this leaves one hovered button at
// most.
void EventSystem::Hover(Button* button) {
  if (Button* previous = hovered_.get(); previous && previous != button) previous->hovered_ = false;
  hovered_ = button;
  if (button) button->hovered_ = true;
}

std::vector<Handle<Button>> EventSystem::ButtonsForKeys(const Input& input) const {
  std::vector<Handle<Button>> chosen;
  std::vector<std::string_view> usedKeys;
  for (Button* button : world_.FindObjectsOfType<Button>()) {
    for (const std::string& key : button->keys) {
      // A key already used is skipped, so one key press goes to a single button: the first
      // eligible one in search order.
      if (!input.GetKeyDown(key) || std::find(usedKeys.begin(), usedKeys.end(), key) != usedKeys.end()) continue;
      if (!button->IsInteractable() || !IsReachable(world_, *button)) continue;  // covered by a panel
      usedKeys.push_back(key);
      chosen.emplace_back(*button);
      // Two of its keys going down together still press the button once.
      break;
    }
  }
  return chosen;
}

void EventSystem::Process() {
  const Input* input = services_.Find<Input>();
  if (!input) return;
  const Vec2 at = input->mousePosition();
  Handle<Button> clicked;
  if (input->GetMouseButtonDown(0)) {
    pressBeganOverUI_ = engine::IsPointerOverUI(world_, at);
    // Drops a press whose release was not seen, so that button does not stay drawn as pressed.
    if (Button* previous = pressed_.get()) previous->pressed_ = false;
    Button* target = ButtonAt(world_, at);
    // A press on a disabled button is not remembered, so enabling it before the release does not
    // produce a click.
    pressed_ = target && target->IsInteractable() ? target : nullptr;
    if (Button* button = pressed_.get()) button->pressed_ = true;
  }
  if (Button* held = pressed_.get(); held && input->GetMouseButton(0)) {
    held->pressed_ = ButtonAt(world_, at) == held;  // looks pressed only while the finger is on it
  }
  if (input->GetMouseButtonUp(0)) {
    Button* pressed = pressed_.get();
    // A press and release within one frame still click, because the down block above has already
    // set the held button.
    if (pressed && ButtonAt(world_, at) == pressed) clicked = pressed;
    if (pressed) pressed->pressed_ = false;
    pressed_.reset();
  }
  hoverUnsettled_ = !input->GetMouseButton(0);
  if (!hoverUnsettled_) Hover(nullptr);
  // Found before any listener runs; on most frames no key went down and there is nothing to find.
  const std::vector<Handle<Button>> keyed = input->anyKeyDown() ? ButtonsForKeys(*input) : std::vector<Handle<Button>>{};
  if (Button* button = clicked.get()) button->Press();
  for (const Handle<Button>& handle : keyed) {
    // An earlier listener may have destroyed this button, so the handle is resolved only now;
    // Press checks interactability again as well.
    if (Button* button = handle.get()) button->Press();
  }
}

void EventSystem::SettleHover() {
  if (!hoverUnsettled_) return;
  // Cleared first, so however many buttons ask, there is one raycast at most per Process.
  hoverUnsettled_ = false;
  const Input* input = services_.Find<Input>();
  Button* under = input ? ButtonAt(world_, input->mousePosition()) : nullptr;
  Hover(under && under->IsInteractable() ? under : nullptr);
}

bool EventSystem::IsPointerOverUI() const {
  const Input* input = services_.Find<Input>();
  return input && engine::IsPointerOverUI(world_, input->mousePosition());
}

}  // namespace engine
