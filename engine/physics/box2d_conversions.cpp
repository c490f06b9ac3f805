/*
 * Converts object placements into the planar poses and maps that Box2D bodies and fixtures need. A
 * collider takes its body's pose from PoseOf, maps its own points into that body's space through
 * ToBodySpace, and has MakeBox2DPolygon turn the mapped corners into a shape or refuse them. The
 * tolerant comparisons let callers disregard rounding noise.
 */
#include "engine/physics/box2d_conversions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/object.h"

namespace engine {
namespace {

// The tolerance is absolute up to a scale of 1 and relative beyond it: at scale 200 it is 0.002.
bool Near(float a, float b, float scale) { return std::abs(a - b) <= 1e-5f * std::max(1.0f, scale); }

}  // namespace

static_assert(sizeof(std::uintptr_t) >= 8, "a TrackedId needs 64 bits of Box2D user data");

// Slot 3 with generation 7 packs to 0x300000007.
std::uintptr_t PackId(TrackedId id) { return (std::uintptr_t{id.slot} << 32) | id.generation; }

TrackedId UnpackId(std::uintptr_t word) {
  return {static_cast<std::uint32_t>(word >> 32), static_cast<std::uint32_t>(word & 0xFFFFFFFFu)};
}

bool Pose2D::NearlyEquals(const Pose2D& other) const {
  const float scale = std::max(glm::length(position), glm::length(other.position));
  return Near(position.x, other.position.x, scale) && Near(position.y, other.position.y, scale) &&
         Near(std::remainder(angle - other.angle, 2.0f * glm::pi<float>()), 0.0f, 1.0f);
}

Pose2D PoseOf(const Object& object) {
  const Transform& transform = object.transform();
  const Vec3 position = transform.position();
  const Vec3 right = transform.rotation() * Vec3(1.0f, 0.0f, 0.0f);
  return {{position.x, position.y}, std::atan2(right.y, right.x)};
}

bool BodyAffine2::NearlyEquals(const BodyAffine2& other) const {
  const float scale = std::max(glm::length(offset), glm::length(other.offset));
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 2; ++r) {
      if (!Near(linear[c][r], other.linear[c][r], 1.0f)) return false;
    }
  }
  return Near(offset.x, other.offset.x, scale) && Near(offset.y, other.offset.y, scale);
}

BodyAffine2 ToBodySpace(const Object& object, const Pose2D& body) {
  const Mat4 world = object.transform().localToWorldMatrix();
  const glm::mat2 worldLinear(world[0][0], world[0][1], world[1][0], world[1][1]);
  const Vec2 worldOffset(world[3][0], world[3][1]);
  const float c = std::cos(body.angle), s = std::sin(body.angle);
  // At an angle of 90 degrees this takes (0, 1) to (1, 0).
  const glm::mat2 unrotate(c, -s, s, c);  // rotation by -angle (columns)
  return {unrotate * worldLinear, unrotate * (worldOffset - body.position)};
}

bool MakeBox2DPolygon(std::span<const Vec2> vertices, b2PolygonShape& shape) {
  if (vertices.size() < 3 || vertices.size() > b2_maxPolygonVertices) return false;
  std::vector<b2Vec2> welded;
  const float weld = 0.5f * b2_linearSlop;
  for (Vec2 v : vertices) {
    const bool unique = std::none_of(welded.begin(), welded.end(), [&](const b2Vec2& w) {
      // Squared distances are compared, and the first point of a close group is the one kept.
      return b2DistanceSquared(w, ToB2(v)) < weld * weld;
    });
    if (unique) welded.push_back(ToB2(v));
  }
  if (welded.size() < 3) return false;
  float twiceArea = 0.0f, longest = 0.0f;
  for (std::size_t i = 0; i < welded.size(); ++i) {
    const b2Vec2& a = welded[i];
    const b2Vec2& b = welded[(i + 1) % welded.size()];
    twiceArea += b2Cross(a, b);
    longest = std::max(longest, b2Distance(a, b));
  }
  // For a triangle this quotient is its height over the longest side; abs accepts either winding.
  // The points left after welding are distinct, so longest is not zero.
  if (std::abs(twiceArea) / longest < b2_linearSlop) return false;  // thinner than the slop
  shape.Set(welded.data(), static_cast<int32>(welded.size()));
  return true;
}

}  // namespace engine
