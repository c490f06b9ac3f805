/*
 * Keeps a point path and its convex pieces in step and tells the base collider when they change.
 * SetPath sends a path that grew by one point at each end to GrowBand, which appends one quad's
 * pieces; other paths are decomposed afresh.
 */
#include "engine/physics/polygon_collider2d.h"

#include <algorithm>

namespace engine {

void PolygonCollider2D::SetPath(std::vector<Vec2> points) {
  if (GrowsAsBand(points)) {
    GrowBand(points.front(), points.back());
    return;
  }
  pieces_ = DecomposePath(points);
  points_.assign(points.begin(), points.end());
  ShapeChanged();
}

void PolygonCollider2D::GrowBand(Vec2 front, Vec2 back) {
  // One stored point or none gives no old end to build a quad on. SetPath cannot send this call
  // back here, as GrowsAsBand needs two stored points.
  if (points_.size() < 2) {
    std::vector<Vec2> next{front};
    next.insert(next.end(), points_.begin(), points_.end());
    next.push_back(back);
    SetPath(std::move(next));
    return;
  }
  const auto added = BandSegmentPieces(front, points_.front(), points_.back(), back);
  points_.push_front(front);
  points_.push_back(back);
  pieces_.insert(pieces_.end(), added.begin(), added.end());
  if (!AddPolygons(added)) ShapeChanged();
}

bool PolygonCollider2D::GrowsAsBand(const std::vector<Vec2>& next) const {
  return points_.size() >= 2 && next.size() == points_.size() + 2 &&
         std::equal(points_.begin(), points_.end(), next.begin() + 1);
}

}  // namespace engine
