#pragma once
// A UI element's turn: the rotations of the element and of the elements above it, each about its
// own pivot, as one map of the screen onto itself. Anchors and sizes lay an element out unturned;
// the turn then carries what it draws, and the taps it takes, to where the player sees it. A
// rotation out of the screen's plane (a coin spinning about its upright axis) shows as its
// shadow on the screen: the element narrows, then shows its back mirrored.

#include <optional>

#include "engine/base/math.h"
#include "engine/render/affine.h"

namespace engine {

/// `outer` applied after `inner`.
Affine2 Compose(const Affine2& outer, const Affine2& inner);
/// The map back, or nothing when `turn` flattens the plane (a coin seen edge on).
std::optional<Affine2> Inverse(const Affine2& turn);
/// `rotation` as the screen shows it (its x and y axes seen along the view), about `pivot`.
Affine2 TurnAbout(Vec2 pivot, Quat rotation);
/// The same turn in a painter's target pixels (top-left origin, y down), the target being
/// `targetHeight` pixels tall, for a turn in screen pixels (bottom-left origin, y up).
Affine2 ToPainterTurn(const Affine2& turn, float targetHeight);
/// True when `turn` moves no point (up to rounding).
bool IsUnturned(const Affine2& turn);

}  // namespace engine
