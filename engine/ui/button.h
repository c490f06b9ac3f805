#pragma once
// A tappable UI element. Like a phone button, a tap counts when the pointer goes down on the
// button and comes up over the same button; sliding off before letting go cancels it.
//
// The graphics on the button's own object are tinted by its state: normal, hovered (the mouse
// over it, nothing held), pressed (while the pointer is held on it) or disabled (not
// interactable, itself or through a canvas group).
//
// Keys can press a button too, as a tap would: only while nothing covers its centre (a panel
// opened over the level hides the level's buttons from the keyboard as from the mouse).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace engine {

class World;

class Button : public Component {
 public:
  using Listener = std::function<void()>;

  bool interactable = true;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color hoverColor{0.9f, 0.9f, 0.9f, 1.0f};
  Color pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// Key names (lower case, as Input has them: "escape", "return", "space", "r") that press it.
  std::vector<std::string> keys;

  /// Adds a click listener; listeners run in the order they were added.
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  /// Interactable itself, active and enabled, and under no group that turns interaction off.
  bool IsInteractable() const;
  /// A completed tap: runs the listeners when the button is interactable; returns whether it was.
  /// Listeners may add or remove listeners, destroy objects or load scenes.
  bool Press();
  /// The tint for the current state.
  Color stateTint() const;
  /// The pointer went down on this button and is held over it.
  bool isPressed() const { return pressed_; }
  /// The mouse is over this button and no press is held.
  bool isHovered() const;

 private:
  friend class EventSystem;
  bool pressed_ = false;
  bool hovered_ = false;
  std::vector<Listener> listeners_;
};

/// The button a press at `screenPosition` (pixels, bottom-left origin) goes to: the nearest
/// Button at or above the topmost raycast hit, or nullptr.
Button* ButtonAt(const World& world, Vec2 screenPosition);
/// Whether a press at the centre of the button's rectangle goes to this button, that is nothing
/// (a panel, a full-screen ad) covers it there.
bool IsReachable(const World& world, const Button& button);

/// The active, interactable buttons in every loaded scene that a press at their centre reaches,
/// ordered by object name (ties keep scene order): what a script may tap, as a finger could.
std::vector<Button*> ActiveButtons(const World& world);
/// The first of ActiveButtons whose object is named `name`, or nullptr.
Button* FindActiveButton(const World& world, std::string_view name);

}  // namespace engine
