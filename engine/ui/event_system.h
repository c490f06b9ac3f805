#pragma once
// Turns the sampled pointer into button taps, once a frame before Update.
//
// A press picks the button under the pointer (the nearest Button at or above the topmost
// raycast hit); the release, in the same frame or later, clicks it only when the same button is
// again the one under the pointer and is still interactable. Clicks run after the frame's input
// has been read, so a listener that opens a panel does not see the same tap land on it.
//
// With no press held, the button under the pointer is the hovered one. Only its look depends on
// that, so it is found when a button's look is first asked for after the frame's input (when the
// interface is drawn), not in every frame. A key that went down presses the first button bound to
// it whose centre no other element covers.

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/ui/button.h"

namespace engine {

class Input;
class ServiceRegistry;
class World;

class EventSystem {
 public:
  /// Input is looked up in `services` each frame; without it nothing is ever pressed.
  EventSystem(ServiceRegistry& services, World& world) : services_(services), world_(world) {}

  /// Reads this frame's input: presses, releases and the clicks they complete.
  void Process();
  /// Whether the pointer is over a UI element that blocks raycasts.
  bool IsPointerOverUI() const;
  /// Whether this frame's press (or the last one) went down on the UI, as it was before any click
  /// ran: a tap whose click closes its panel in the same frame still landed on the UI.
  bool pressBeganOverUI() const { return pressBeganOverUI_; }
  /// The button the pointer went down on and is still held over, or nullptr.
  Button* pressedButton() const { return pressed_.get(); }
  /// Finds the hovered button if this frame's input has not been looked at for it yet.
  void SettleHover();

 private:
  /// Moves the hover mark to `button` (nullptr: none).
  void Hover(Button* button);
  /// The buttons pressed by this frame's keys, at most one per key.
  std::vector<Handle<Button>> ButtonsForKeys(const Input& input) const;

  ServiceRegistry& services_;
  World& world_;
  Handle<Button> pressed_;  ///< where the pointer went down, while it is held
  Handle<Button> hovered_;  ///< under the pointer while nothing is held
  bool hoverUnsettled_ = false;  ///< the pointer may hover a button that SettleHover has not found yet
  bool pressBeganOverUI_ = false;
};

}  // namespace engine
