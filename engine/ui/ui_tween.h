#pragma once
// Tweens of a UI element's anchored position. The start is taken when the tween starts (after
// its delay), so a tween queued behind another picks up where that one left the element.

#include "engine/base/math.h"
#include "engine/tween/tweens.h"

namespace engine {

class RectTransform;

/// Moves the element's anchored position to `to`.
Tween& MoveAnchored(Tweens& tweens, RectTransform& element, Vec2 to, float duration);
/// Moves only the horizontal anchored position to `x`.
Tween& MoveAnchoredX(Tweens& tweens, RectTransform& element, float x, float duration);

}  // namespace engine
