#pragma once
// Straight-line motion toward a point, shared by the per-frame movers.

#include "engine/base/math.h"

namespace game {

/// Squared distance under which an object counts as arrived (a distance of 0.00001).
inline constexpr float kArrivedSquared = 9.9999994e-11f;

/// `from` moved straight toward `to` by at most `maxDistance`, exactly `to` when within reach.
engine::Vec3 StepToward(engine::Vec3 from, engine::Vec3 to, float maxDistance);
/// `at` is within the arrival distance of `target`.
bool Arrived(engine::Vec3 at, engine::Vec3 target);

}  // namespace game
