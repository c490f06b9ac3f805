#pragma once
// Small bridges between the engine's types and Box2D's, shared by the physics components.

#include <cstdint>
#include <span>

#include <box2d/box2d.h>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class Object;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// A TrackedId packed into Box2D's user data word (Box2D never holds a component pointer).
std::uintptr_t PackId(TrackedId id);
TrackedId UnpackId(std::uintptr_t word);

/// A body's placement in the plane: world position and counter-clockwise angle in radians.
struct Pose2D {
  Vec2 position{0.0f};
  float angle = 0.0f;
  /// Equal within float noise of a transform round trip.
  bool NearlyEquals(const Pose2D& other) const;
};

/// The 2D pose an object's world transform gives its body (scale is the colliders' business).
Pose2D PoseOf(const Object& object);

/// A 2D affine map: linear part then offset (own space to a body's space; the renderer has its own).
struct BodyAffine2 {
  glm::mat2 linear{1.0f};
  Vec2 offset{0.0f};
  Vec2 Apply(Vec2 p) const { return linear * p + offset; }
  bool NearlyEquals(const BodyAffine2& other) const;
};

/// Maps points of `object`'s own space (scale included) into the space of a body at `body`.
BodyAffine2 ToBodySpace(const Object& object, const Pose2D& body);

/// Builds a Box2D polygon from convex `vertices` already in body space. False (and `shape`
/// untouched) when Box2D would reject it: fewer than three points once points closer than its
/// weld distance merge, or a sliver thinner than its collision slop.
bool MakeBox2DPolygon(std::span<const Vec2> vertices, b2PolygonShape& shape);

}  // namespace engine
