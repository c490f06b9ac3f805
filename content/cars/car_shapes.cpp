/*
 * Makes and cuts the vertex lists that cars are drawn from. The four public cuts are thin wrappers
 * over one routine, and the arch is a 32-sided circle sent through one of them, so they share its
 * edge cases, an empty result included. A polygon is implicitly closed here: its last vertex joins
 * its first.
 */
#include "content/cars/car_shapes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace game::content {
namespace {

using engine::Vec2;

/// One pass of Sutherland-Hodgman against the half-plane where coordinate `axis` (0 x, 1 y) is
/// at most (or at least) `cut`.
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, int axis, float cut, bool keepBelow) {
  // A point exactly on the cut counts as inside for either direction, so the two halves of a cut
  // shape share their border.
  const auto inside = [=](Vec2 p) { return keepBelow ? p[axis] <= cut : p[axis] >= cut; };
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    if (inside(from)) kept.push_back(from);
    if (inside(from) != inside(to)) {
      // The ends lie on different sides, so the divisor cannot be zero. An edge from y 0 to y 2
      // cut at 0.5 gives t = 0.25.
      const float t = (cut - from[axis]) / (to[axis] - from[axis]);
      kept.push_back(from + t * (to - from));
      // Interpolation may round slightly off the line; this puts the new vertex exactly on it.
      kept.back()[axis] = cut;
    }
  }
  return kept.size() >= 3 ? kept : std::vector<Vec2>{};
}

}  // namespace

std::vector<Vec2> Bar(Vec2 a, Vec2 b, float width) {
  const Vec2 along = b - a;
  const float length = glm::length(along);
  if (length <= 0.0f) return {};
  // The bar's direction turned a quarter left and scaled to half the width: from (0, 0) to (2, 0)
  // with width 0.5 it is (0, 0.25).
  const Vec2 side = Vec2(-along.y, along.x) * (0.5f * width / length);
  return {a - side, b - side, b + side, a + side};
}

std::vector<Vec2> ClipBelow(const std::vector<Vec2>& polygon, float y) { return Clip(polygon, 1, y, true); }

std::vector<Vec2> ClipAbove(const std::vector<Vec2>& polygon, float y) { return Clip(polygon, 1, y, false); }

std::vector<Vec2> ClipLeftOf(const std::vector<Vec2>& polygon, float x) { return Clip(polygon, 0, x, true); }

std::vector<Vec2> ClipRightOf(const std::vector<Vec2>& polygon, float x) { return Clip(polygon, 0, x, false); }

Vec2 Centroid(const std::vector<Vec2>& polygon) {
  float twiceArea = 0.0f;
  Vec2 sum(0.0f);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // Signed by the winding, but the sign cancels in the final division, so either winding gives
    // the same centroid.
    const float cross = a.x * b.y - b.x * a.y;
    twiceArea += cross;
    sum += (a + b) * cross;
  }
  if (std::abs(twiceArea) < 1e-6f) {
    Vec2 mean(0.0f);
    for (const Vec2 p : polygon) mean += p;
    return polygon.empty() ? mean : mean / static_cast<float>(polygon.size());
  }
  return sum / (3.0f * twiceArea);
}

std::vector<Vec2> Arch(Vec2 center, float radius, float bottom) {
  constexpr int kSegments = 32;
  std::vector<Vec2> circle;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = 2.0f * engine::kPi * static_cast<float>(i) / kSegments;
    circle.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return ClipAbove(circle, bottom);
}

}  // namespace game::content
