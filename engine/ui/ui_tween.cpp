/*
 * Builds tweens that move an anchored position, on both axes or on x alone. Both public calls go
 * through one helper, whose step and start callbacks share a single start point.
 */
#include "engine/ui/ui_tween.h"

#include <memory>

#include "engine/object/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// A tween from wherever the element is when it starts to `to`, on the axes in `mask` (1 moves).
Tween& MoveAnchoredAxes(Tweens& tweens, RectTransform& element, Vec2 to, Vec2 mask, float duration) {
  // Held as a handle because the element can be gone before the tween ends; the callbacks then do
  // nothing.
  Handle<RectTransform> target(element);
  auto from = std::make_shared<Vec2>(element.anchoredPosition);
  return tweens.Value(
      element.gameObject(), duration,
      [target, from, to, mask](float eased) {
        if (RectTransform* rect = target.get()) {
          const Vec2 moved = *from + (to - *from) * eased;
          // The axis that is masked out is read afresh at each step, so other code may move it
          // meanwhile. Halfway from x 10 to 30, x is 20 and y stays as found.
          rect->anchoredPosition = moved * mask + rect->anchoredPosition.value() * (Vec2(1.0f) - mask);
        }
      },
      [target, from] {
        if (RectTransform* rect = target.get()) *from = rect->anchoredPosition;
      });
}

}  // namespace

Tween& MoveAnchored(Tweens& tweens, RectTransform& element, Vec2 to, float duration) {
  return MoveAnchoredAxes(tweens, element, to, {1.0f, 1.0f}, duration);
}

Tween& MoveAnchoredX(Tweens& tweens, RectTransform& element, float x, float duration) {
  return MoveAnchoredAxes(tweens, element, {x, 0.0f}, {1.0f, 0.0f}, duration);
}

}  // namespace engine
