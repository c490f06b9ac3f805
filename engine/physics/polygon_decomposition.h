#pragma once
// Cutting a collider's point path into the convex pieces Box2D can hold (at most 8 vertices each).

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A convex polygon, counter-clockwise, with 3 to kMaxVertices vertices and a real area.
struct ConvexPiece {
  static constexpr int kMaxVertices = 8;  ///< Box2D's b2_maxPolygonVertices
  std::vector<Vec2> vertices;
};

/// Convex pieces for the closed path `path` (the last point joins the first):
/// - a simple path, convex or concave, is cut into pieces that tile exactly its area;
/// - a path that crosses or touches itself and has an even number of points is read as a drawn
///   band, the outline R_k ... R_1 L_1 ... L_k of a thick stroke: it becomes the union of its
///   segment quads (R_i, R_i+1, L_i+1, L_i), each as its convex hull, so the whole stroke is solid
///   even where its sides cross at sharp turns or at the ends;
/// - any other crossing path is triangulated as well as it goes and is only approximately filled.
/// Repeated points and collinear runs are dropped first; with fewer than three distinct,
/// non-collinear points there is no piece.
std::vector<ConvexPiece> DecomposePath(std::span<const Vec2> path);

/// The pieces a band gains when its stroke grows by one point: the quad between its old end
/// (`oldRight`, `oldLeft`) and its new end (`newRight`, `newLeft`), as its convex hull; none when
/// the quad has no area.
std::vector<ConvexPiece> BandSegmentPieces(Vec2 newRight, Vec2 oldRight, Vec2 oldLeft, Vec2 newLeft);

/// The signed area of a polygon: positive when its points run counter-clockwise.
float SignedArea(std::span<const Vec2> polygon);

}  // namespace engine
