#pragma once
// The props' templates, in the hazards' flat vector style: a wooden crate with its braced frame,
// a striped ball, a wooden plank, and a see-saw (a plank lying level on a grey rock). Each prop
// carries its Prop marker, its collider and a static body tagged "static_start" (held until the
// line is released). Level files add them by kind.

#include "engine/base/math.h"
#include "engine/object/prefab.h"

namespace game {

/// A crate of `size`, centred on the object.
engine::Prefab CratePrefab(engine::Vec2 size, float mass);
/// A ball of `radius`, centred on the object; it rolls and bounces a little.
engine::Prefab BallPrefab(float radius, float mass);
/// A plank `size` (length, thickness) lying along the object's x axis, centred on it.
engine::Prefab PlankPrefab(engine::Vec2 size, float mass);
/// A see-saw: a rock `height` tall standing with its foot at the object's position (scenery,
/// never released) and a plank `length` long lying level on its top (the released prop).
engine::Prefab SeeSawPrefab(float length, float height, float mass);

inline constexpr float kSeeSawPlankThickness = 0.35f;

}  // namespace game
