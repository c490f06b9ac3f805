#pragma once
// Tweened slides: SampleMove goes to an offset and back on request (a drawer, a sliding door);
// TweenMoveOnce slides an interface element in, rests, slides it back and hides it (a banner
// announcing something).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class RectTransform;
}

namespace game {

class SampleMove : public engine::Component {
 public:
  engine::Vec3 offset{0.0f};            ///< setting: local position to move to
  engine::Vec3 originalPosition{0.0f};  ///< setting: local position to return to
  float time = 0.5f;                    ///< setting
  std::function<void()> forwardEnd;     ///< setting, may be empty: called on arriving at offset
  std::function<void()> backwardEnd;    ///< setting, may be empty: called on arriving back

  void Forward();
  void Backward();
};

/// Callbacks a tween calls on completion, each under a name so that its owner can take it out again.
class CallbackList {
 public:
  void Add(std::string name, std::function<void()> callback);
  void Remove(const std::string& name);
  /// Calls every callback once; a callback may change the list.
  void Invoke() const;

 private:
  std::vector<std::pair<std::string, std::function<void()>>> callbacks_;
};

class TweenMoveOnce : public engine::Component {
 public:
  float speed = 0.5f;               ///< setting: seconds each slide takes
  float delay = 1.0f;               ///< setting: rest at the target
  engine::Vec2 target{0.0f};        ///< setting: anchored position to slide to
  engine::Vec3 tempPos{0.0f};       ///< the anchored position it came from
  CallbackList Reset;               ///< at the end of the slide out: ResetObject, and the author's
  CallbackList Close;               ///< at the end of the slide back: Inactive, and the author's

  /// Hooks its own callbacks and slides out from where the element is now.
  void OnEnable() override;
  void OnDisable() override;
  /// Rests `delay` seconds, then slides back.
  void ResetObject();
  /// Hides the element.
  void Inactive();

 private:
  engine::Routine SlideOut();
  engine::Routine SlideBackLater();
  /// Slides the anchored position to `to` over `speed`, then calls `done`.
  void Slide(engine::Vec2 to, CallbackList TweenMoveOnce::*done);

  engine::RectTransform* rect_ = nullptr;  ///< the element's rectangle, on this object
};

}  // namespace game
