#include "engine/physics/polygon_collider2d.h"

#include <algorithm>

namespace engine {

void PolygonCollider2D::SetPath(std::vector<Vec2> points) {
  if (GrowsAsBand(points)) {
    const auto added = BandSegmentPieces(points.front(), points_.front(), points_.back(), points.back());
    points_ = std::move(points);
    pieces_.insert(pieces_.end(), added.begin(), added.end());
    if (!AddPolygons(added)) ShapeChanged();
    return;
  }
  points_ = std::move(points);
  pieces_ = DecomposePath(points_);
  ShapeChanged();
}

bool PolygonCollider2D::GrowsAsBand(const std::vector<Vec2>& next) const {
  return points_.size() >= 2 && next.size() == points_.size() + 2 &&
         std::equal(points_.begin(), points_.end(), next.begin() + 1);
}

}  // namespace engine
