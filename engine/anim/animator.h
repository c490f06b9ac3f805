#pragma once
// Named animation parameters and a current state, for components that animate procedurally.
//
// Whoever decides what a figure should show (a car controller, a panel) sets parameters; the
// figure's own components read them every frame and move its parts. Parameters come into being
// when first set; reading one that was never set (or was set with another type) answers the
// type's default: false, 0 or 0.0. A trigger stays set until it is read once or reset.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object/component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// True once after SetTrigger: reading consumes the trigger.
  bool GetTrigger(std::string_view name);

  // Each write answers whether the parameter holds the value now: false when it has another type.
  bool SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  bool SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  bool SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// Moves on whenever a write to the parameters does anything: a parameter is made, a value
  /// changes, a trigger is consumed, or a write of the wrong type is refused. Setting the values
  /// already held leaves it, so a reader that saw this number has seen every parameter as it is.
  /// The numbers come from one count for every animator: two never share one.
  std::uint64_t revision() const { return revision_; }

  /// Enters `stateName` from its beginning (even when already in it).
  void Play(std::string_view stateName);
  /// The state last played ("" before any).
  const std::string& currentState() const { return state_; }
  /// Seconds spent in the current state, in game time times `speed`; only while enabled.
  float stateTime() const { return stateTime_; }

  float speed = 1.0f;  ///< how fast stateTime runs; 0 holds the pose

  void Update() override;

 private:
  struct Trigger {
    bool set = false;
  };
  using Value = std::variant<Trigger, bool, int, float>;
  template <class T>
  bool Set(std::string_view name, T value);
  template <class T>
  T Get(std::string_view name) const;
  /// The parameter named `name`, or nullptr when it was never set.
  Value* Find(std::string_view name);
  const Value* Find(std::string_view name) const;
  /// A number no animator has had yet.
  static std::uint64_t NextRevision();

  // A figure has a handful of parameters, set and read every frame: a short list searched in
  // order costs less than a tree of strings.
  std::vector<std::pair<std::string, Value>> parameters_;
  std::uint64_t revision_ = NextRevision();
  std::string state_;
  float stateTime_ = 0.0f;
};

}  // namespace engine
