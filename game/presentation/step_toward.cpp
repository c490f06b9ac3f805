/*
 * Scales the gap to the target to make a step: with a gap of 10 and maxDistance 2, the point moves
 * 0.2 of the way.
 */
#include "game/presentation/step_toward.h"

namespace game {

engine::Vec3 StepToward(engine::Vec3 from, engine::Vec3 to, float maxDistance) {
  const engine::Vec3 gap = to - from;
  const float distance = glm::length(gap);
  // The zero test covers coincident points with a negative maxDistance, which would otherwise
  // divide by zero.
  if (distance <= maxDistance || distance == 0.0f) return to;
  return from + gap * (maxDistance / distance);
}

bool Arrived(engine::Vec3 at, engine::Vec3 target) {
  const engine::Vec3 gap = target - at;
  return glm::dot(gap, gap) < kArrivedSquared;
}

}  // namespace game
