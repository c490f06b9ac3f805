#pragma once
// The template of every drawn line: at the world origin, unrotated and unscaled (stroke points
// are used unchanged as the collider's outline and as the renderer's positions, both in the
// line's own space, so that once the body moves the picture goes with it), tagged "line", with a
// line renderer, a polygon collider, a rigid body and MLine on its root.
//
// The body is kinematic while the stroke is drawn: it neither falls nor pushes the held car, yet
// its growing collider still raises trigger contacts with static no-draw zones. The drawing
// controller makes it dynamic when the stroke ends.

#include "engine/object/prefab.h"

namespace game {

/// Band width of the drawn line in world units (the renderer's width at both ends).
inline constexpr float kLineWidth = 0.3f;
/// Drawn over the level's shapes and the hint's dots.
inline constexpr int kLineSortingOrder = 50;

/// The line template the drawing controller clones for every stroke.
engine::Prefab LinePrefab();

}  // namespace game
