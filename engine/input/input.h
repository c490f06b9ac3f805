#pragma once
// The pointer and the keyboard as the game reads them, one consistent picture per frame.
//
// Events arrive at any time (SDL events in window mode, script lines headless) and wait in a
// queue; Sample() applies them all at once when the frame samples input, before Update. A press
// and a release that arrive in the same frame therefore both show: GetMouseButtonDown(0) and
// GetMouseButtonUp(0) are both true, and GetMouseButton(0) is false. Touch is the primary pointer.
//
// Positions are screen pixels with the origin at the bottom-left, y up.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Input {
 public:
  // --- the primary pointer (button 0); other buttons read as never pressed ---
  /// Pressed during the frame just sampled.
  bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
  /// Released during the frame just sampled.
  bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
  /// Held down at the end of the frame just sampled.
  bool GetMouseButton(int button) const { return button == 0 && held_; }
  /// Where the pointer was last seen (it stays put after a release).
  Vec2 mousePosition() const { return position_; }

  // --- keys, by lower-case name ("escape", "space", "a") ---
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  bool GetKey(std::string_view name) const;
  /// Some key went down during the frame just sampled.
  bool anyKeyDown() const { return !keysDown_.empty(); }

  // --- feeding events; they take effect at the next Sample() ---
  void InjectPointerDown(Vec2 screenPosition);
  void InjectPointerMove(Vec2 screenPosition);
  void InjectPointerUp(Vec2 screenPosition);
  /// Touches: the first finger down is the primary pointer until it lifts; other fingers are
  /// ignored meanwhile, so a second finger neither presses again nor ends the first one's drag.
  void InjectFingerDown(std::int64_t finger, Vec2 screenPosition);
  void InjectFingerMove(std::int64_t finger, Vec2 screenPosition);
  void InjectFingerUp(std::int64_t finger, Vec2 screenPosition);
  /// A key going down or up; names are folded to lower case.
  void InjectKeyDown(std::string_view name);
  void InjectKeyUp(std::string_view name);
  /// A key pressed and released (a script's `key NAME`): both show in the same frame.
  void InjectKeyPress(std::string_view name);

  /// Applies every queued event, replacing the previous frame's presses and releases.
  /// Called once a frame by the input subsystem.
  void Sample();

 private:
  struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    Vec2 position;
  };
  struct KeyEvent {
    std::string name;
    bool down;
  };
  using Event = std::variant<PointerEvent, KeyEvent>;

  void Apply(const PointerEvent& event);
  void Apply(const KeyEvent& event);

  std::vector<Event> queue_;
  std::optional<std::int64_t> primaryFinger_;  ///< the finger driving the pointer, as events arrive
  Vec2 position_{0.0f, 0.0f};
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  std::set<std::string, std::less<>> keysHeld_;
  std::set<std::string, std::less<>> keysDown_;  ///< went down this frame
  std::set<std::string, std::less<>> keysUp_;    ///< went up this frame
};

}  // namespace engine
