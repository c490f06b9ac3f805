#pragma once
// Splitting a simple polygon into triangles, for drawing concave shapes (a drawn stroke's band,
// a hill, a car body) with a triangle renderer.

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Twice the signed area: positive when the points turn counter-clockwise in a y-up frame.
float SignedArea2(std::span<const Vec2> points);
bool IsConvex(std::span<const Vec2> points);

/// Indices into `points`, three per triangle, covering the polygon (ear clipping; either winding).
/// Repeated and collinear points are tolerated; a self-crossing outline still gets covered, if not
/// exactly. Fewer than 3 points give no triangles.
std::vector<int> Triangulate(std::span<const Vec2> points);

}  // namespace engine
