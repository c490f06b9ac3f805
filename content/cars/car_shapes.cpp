#include "content/cars/car_shapes.h"

#include <glm/geometric.hpp>

namespace game::content {

using engine::Vec2;

std::vector<Vec2> Bar(Vec2 a, Vec2 b, float width) {
  const Vec2 along = b - a;
  const float length = glm::length(along);
  if (length <= 0.0f) return {};
  const Vec2 side = Vec2(-along.y, along.x) * (0.5f * width / length);
  return {a - side, b - side, b + side, a + side};
}

std::vector<Vec2> ClipBelow(const std::vector<Vec2>& polygon, float y) {
  // One pass of Sutherland-Hodgman against the half-plane below y.
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const bool fromIn = from.y <= y;
    const bool toIn = to.y <= y;
    if (fromIn) kept.push_back(from);
    if (fromIn != toIn) {
      const float t = (y - from.y) / (to.y - from.y);
      kept.push_back({from.x + t * (to.x - from.x), y});
    }
  }
  return kept.size() >= 3 ? kept : std::vector<Vec2>{};
}

}  // namespace game::content
