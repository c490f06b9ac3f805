#include "content/cars/car_shapes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace game::content {
namespace {

using engine::Vec2;

/// One pass of Sutherland-Hodgman against the half-plane below (or above) the height `y`.
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, float y, bool keepBelow) {
  const auto inside = [y, keepBelow](Vec2 p) { return keepBelow ? p.y <= y : p.y >= y; };
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    if (inside(from)) kept.push_back(from);
    if (inside(from) != inside(to)) {
      const float t = (y - from.y) / (to.y - from.y);
      kept.push_back({from.x + t * (to.x - from.x), y});
    }
  }
  return kept.size() >= 3 ? kept : std::vector<Vec2>{};
}

}  // namespace

std::vector<Vec2> Bar(Vec2 a, Vec2 b, float width) {
  const Vec2 along = b - a;
  const float length = glm::length(along);
  if (length <= 0.0f) return {};
  const Vec2 side = Vec2(-along.y, along.x) * (0.5f * width / length);
  return {a - side, b - side, b + side, a + side};
}

std::vector<Vec2> ClipBelow(const std::vector<Vec2>& polygon, float y) { return Clip(polygon, y, true); }

std::vector<Vec2> ClipAbove(const std::vector<Vec2>& polygon, float y) { return Clip(polygon, y, false); }

std::vector<Vec2> Arch(Vec2 center, float radius, float bottom) {
  constexpr int kSegments = 32;
  std::vector<Vec2> circle;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kSegments;
    circle.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return ClipAbove(circle, bottom);
}

}  // namespace game::content
