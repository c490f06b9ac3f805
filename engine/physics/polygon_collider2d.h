#pragma once
// A collider whose outline is a point path, such as the band around a drawn stroke.

#include <deque>
#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  /// Replaces the outline (see DecomposePath for how any path becomes convex pieces).
  /// A path that grows as a drawn band does, by one point at its front and one at its back
  /// around the unchanged old path, keeps its pieces and only gains the new end quad: growing a
  /// stroke costs the same at any length (beyond comparing the points).
  void SetPath(std::vector<Vec2> points);
  /// Grows the path as a drawn band grows: `front` goes before its first point and `back` after
  /// its last, as SetPath with those two points added would have it, without handing over (and
  /// comparing) the whole path. Only the new end quad's pieces are added.
  void GrowBand(Vec2 front, Vec2 back);
  /// The path, in order (a deque, so that a band grows at its front as cheaply as at its back).
  const std::deque<Vec2>& points() const { return points_; }
  /// Counts every point, even when the path has no area.
  int pointCount() const { return static_cast<int>(points_.size()); }
  /// The convex pieces of the path, in the collider's own space.
  const std::vector<ConvexPiece>& pieces() const { return pieces_; }

 protected:
  Shapes CollectShapes() const override { return {pieces_, {}}; }

 private:
  /// True when `next` is `points_` with one point added at each end.
  bool GrowsAsBand(const std::vector<Vec2>& next) const;

  std::deque<Vec2> points_;
  std::vector<ConvexPiece> pieces_;
};

}  // namespace engine
