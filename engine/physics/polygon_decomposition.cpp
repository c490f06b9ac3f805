/*
 * Turns a closed point path into convex, counter-clockwise vertex lists. DecomposePath cleans the
 * path and tests it for crossings, then takes one of two routes. An even-length path that crosses
 * itself is cut into quads by BandPieces. Other paths are turned counter-clockwise, cut into
 * triangles by ClipEars and joined again by MergeTriangles; both of these work on indices into the
 * cleaned points. One tolerance, derived from the path's extent, is shared by the cleaning,
 * merging and area tests of that second route, while the band route works out a tolerance per
 * quad.
 */
#include "engine/physics/polygon_decomposition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn at b, negative for a right turn, zero when straight; the size is twice
// the triangle's area. (0,0), (1,0), (1,1) gives 1.
float Orient(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

/// A length below which two points count as one, relative to the path's size.
float Tolerance(std::span<const Vec2> path) {
  Vec2 lo = path.front(), hi = path.front();
  for (Vec2 p : path) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The extent counts as at least 1, so a tiny path keeps a tolerance of 1e-6, while one 200 units
  // wide gets 2e-4.
  return 1e-6f * std::max({hi.x - lo.x, hi.y - lo.y, 1.0f});
}

/// True when the turn a -> b -> c is straight (forward or back) within `tolerance`.
bool Collinear(Vec2 a, Vec2 b, Vec2 c, float tolerance) {
  const Vec2 u = b - a, v = c - b;
  // The cross product grows with both lengths, so the bound grows with them too. A spike that
  // doubles back has a cross product near zero and counts as collinear.
  return std::abs(Cross(u, v)) <= tolerance * (glm::length(u) + glm::length(v));
}

/// Drops repeated points (including a closing copy of the first) and points on straight runs.
std::vector<Vec2> Clean(std::span<const Vec2> path, float tolerance) {
  std::vector<Vec2> points;
  for (Vec2 p : path) {
    if (points.empty() || glm::distance(points.back(), p) > tolerance) points.push_back(p);
  }
  while (points.size() > 1 && glm::distance(points.front(), points.back()) <= tolerance) points.pop_back();
  // Dropping a point changes the turn at its neighbours, so passes repeat until one removes
  // nothing.
  bool removed = true;
  while (removed && points.size() >= 3) {
    removed = false;
    for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
      const std::size_t n = points.size();
      if (Collinear(points[(i + n - 1) % n], points[i], points[(i + 1) % n], tolerance)) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        // The next point has moved into slot i and must be tested there. At i = 0 the unsigned
        // index wraps round, and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  if (points.size() < 3) points.clear();
  return points;
}

// Only a bounding box test: p must already be known to lie on the line through a and b, which
// SegmentsMeet ensures by asking only when the orientation is zero.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

/// Segments ab and cd meet (touching counts).
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = Orient(a, b, c), d2 = Orient(a, b, d), d3 = Orient(c, d, a), d4 = Orient(c, d, b);
  // A proper crossing has c and d strictly on opposite sides of ab, and a and b strictly on
  // opposite sides of cd. Touching ends and overlapping collinear segments have a zero orientation
  // and fall to the next test.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && OnSegment(a, b, c)) || (d2 == 0 && OnSegment(a, b, d)) || (d3 == 0 && OnSegment(c, d, a)) ||
         (d4 == 0 && OnSegment(c, d, b));
}

bool IsSimple(const std::vector<Vec2>& polygon) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
      if (SegmentsMeet(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n])) return false;
    }
  }
  return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Expects a counter-clockwise triangle. Points on the border count as inside, so a corner lying
  // on a would-be cut blocks that ear.
  return Orient(a, b, p) >= 0 && Orient(b, c, p) >= 0 && Orient(c, a, p) >= 0;
}

using Triangle = std::array<int, 3>;

/// Ear clipping of a counter-clockwise polygon. When no clean ear is left (a crossing path or
/// rounding), the most convex corner is clipped anyway so the loop always ends.
std::vector<Triangle> ClipEars(const std::vector<Vec2>& points) {
  // The ring holds indices of the corners not yet clipped. Each round removes one and emits one
  // triangle, so n points give n - 2 triangles.
  std::vector<int> ring(points.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<Triangle> triangles;
  std::size_t at = 0;
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    std::size_t chosen = n;
    for (std::size_t step = 0; step < n && chosen == n; ++step) {
      const std::size_t i = (at + step) % n;
      const int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Orient(points[a], points[b], points[c]) <= 0) continue;
      bool blocked = false;
      for (int v : ring) {
        if (v == a || v == b || v == c) continue;
        const Vec2 p = points[v];
        // A different index at the same position as a corner does not block; otherwise a path
        // touching itself at a vertex could block ears on its own account.
        if (p == points[a] || p == points[b] || p == points[c]) continue;
        if (InTriangle(p, points[a], points[b], points[c])) {
          blocked = true;
          break;
        }
      }
      if (!blocked) chosen = i;
    }
    if (chosen == n) {
      float best = -INFINITY;
      for (std::size_t i = 0; i < n; ++i) {
        const float turn = Orient(points[ring[(i + n - 1) % n]], points[ring[i]], points[ring[(i + 1) % n]]);
        if (turn > best) best = turn, chosen = i;
      }
    }
    triangles.push_back({ring[(chosen + n - 1) % n], ring[chosen], ring[(chosen + 1) % n]});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(chosen));
    // After the erase, `chosen` is the slot of the corner that followed the ear, and the next
    // search starts there. The modulo wraps to 0 when the last slot was clipped.
    at = chosen % ring.size();
  }
  triangles.push_back({ring[0], ring[1], ring[2]});
  return triangles;
}

bool IsConvex(const std::vector<int>& ring, const std::vector<Vec2>& points, float tolerance) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = points[ring[i]], b = points[ring[(i + 1) % n]], c = points[ring[(i + 2) % n]];
    const Vec2 u = b - a, v = c - b;
    // Right turns within the tolerance pass, so rounding along an almost straight joint does not
    // prevent a merge.
    if (Cross(u, v) < -tolerance * (glm::length(u) + glm::length(v))) return false;
  }
  return true;
}

/// Joins neighbouring triangles across shared edges while the result stays convex and within
/// the vertex limit (Hertel-Mehlhorn).
std::vector<std::vector<int>> MergeTriangles(const std::vector<Triangle>& triangles, const std::vector<Vec2>& points,
                                             float tolerance) {
  std::vector<std::vector<int>> pieces;
  for (const Triangle& t : triangles) pieces.push_back({t[0], t[1], t[2]});
  std::vector<bool> alive(pieces.size(), true);
  // Edges are stored with their direction. Two counter-clockwise neighbours run along their shared
  // edge in opposite ways, so the piece across edge u, v is found under {v, u}.
  std::map<std::pair<int, int>, std::size_t> edgeOwner;
  const auto forEdges = [](const std::vector<int>& ring, auto&& visit) {
    for (std::size_t k = 0; k < ring.size(); ++k) visit(ring[k], ring[(k + 1) % ring.size()]);
  };
  for (std::size_t p = 0; p < pieces.size(); ++p) forEdges(pieces[p], [&](int u, int v) { edgeOwner[{u, v}] = p; });

  for (std::size_t p = 0; p < pieces.size(); ++p) {
    bool merged = true;
    while (alive[p] && merged) {
      merged = false;
      const std::vector<int>& ring = pieces[p];
      for (std::size_t k = 0; k < ring.size() && !merged; ++k) {
        const int u = ring[k], v = ring[(k + 1) % ring.size()];
        const auto it = edgeOwner.find({v, u});
        if (it == edgeOwner.end() || it->second == p || !alive[it->second]) continue;
        const std::size_t q = it->second;
        const std::vector<int>& other = pieces[q];
        // The two corners of the shared edge are in both rings and count once: two triangles give
        // 3 + 3 - 2 = 4 vertices.
        if (ring.size() + other.size() - 2 > ConvexPiece::kMaxVertices) continue;
        // Ours from v round to u, then the other's corners strictly between u and v.
        std::vector<int> joined;
        // With ring {0, 1, 2} and other {0, 2, 3}, the shared edge has u = 2 and v = 0. Ours gives
        // 0, 1, 2, the other adds 3, and the result is {0, 1, 2, 3}.
        for (std::size_t s = 0; s < ring.size(); ++s) joined.push_back(ring[(k + 1 + s) % ring.size()]);
        const auto uAt = static_cast<std::size_t>(std::find(other.begin(), other.end(), u) - other.begin());
        for (std::size_t s = 1; s + 1 < other.size(); ++s) joined.push_back(other[(uAt + s) % other.size()]);
        if (!IsConvex(joined, points, tolerance)) continue;
        // Old edges go before the new ones are entered, because the outer edges occur in both sets
        // and must end up owned by p. The shared edge is not entered again. `ring` refers to
        // pieces[p], so it must be read before the move below replaces it.
        forEdges(ring, [&](int a, int b) { edgeOwner.erase({a, b}); });
        forEdges(other, [&](int a, int b) { edgeOwner.erase({a, b}); });
        forEdges(joined, [&](int a, int b) { edgeOwner[{a, b}] = p; });
        pieces[p] = std::move(joined);
        alive[q] = false;
        merged = true;
      }
    }
  }
  std::vector<std::vector<int>> result;
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (alive[p]) result.push_back(std::move(pieces[p]));
  }
  return result;
}

/// Convex hull (counter-clockwise, no collinear corners) of a few points.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
  // Sorting by x, then y, lets one sweep build the lower chain and a sweep back the upper one. It
  // also puts equal points side by side, as std::unique needs.
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return {};
  std::vector<Vec2> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Orient(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // `lower` stops the way back from popping corners of the finished lower chain. The sweep ends on
  // the starting point again, which is why the last entry is cut off afterwards.
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Orient(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);
  return hull.size() >= 3 ? hull : std::vector<Vec2>{};
}

void AddIfSolid(std::vector<Vec2> vertices, float tolerance, std::vector<ConvexPiece>& out) {
  // The tolerance is a length, so its square is what an area is compared with.
  if (vertices.size() < 3 || std::abs(SignedArea(vertices)) <= tolerance * tolerance) return;
  out.push_back({std::move(vertices)});
}

std::vector<ConvexPiece> BandPieces(std::span<const Vec2> path) {
  // R_k ... R_1 L_1 ... L_k: R_i sits at index k - i and L_i at index k - 1 + i.
  const std::size_t k = path.size() / 2;
  std::vector<ConvexPiece> pieces;
  // With k = 3 the path is R3 R2 R1 L1 L2 L3. For i = 1 the indices are 1, 2, 3, 4, the quad R2 R1
  // L1 L2; for i = 2 they are 0, 1, 4, 5, the quad R3 R2 L2 L3.
  for (std::size_t i = 1; i < k; ++i) {
    auto more = BandSegmentPieces(path[k - i - 1], path[k - i], path[k - 1 + i], path[k + i]);
    pieces.insert(pieces.end(), more.begin(), more.end());
  }
  return pieces;
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return 0.5f * twice;
}

std::vector<ConvexPiece> BandSegmentPieces(Vec2 newRight, Vec2 oldRight, Vec2 oldLeft, Vec2 newLeft) {
  const Vec2 quad[] = {newRight, oldRight, oldLeft, newLeft};
  std::vector<ConvexPiece> pieces;
  // The tolerance comes from this quad alone, so a segment yields the same piece whether it is
  // added to a growing band or cut from the whole path.
  AddIfSolid(Hull({newRight, oldRight, oldLeft, newLeft}), Tolerance(quad), pieces);
  return pieces;
}

std::vector<ConvexPiece> DecomposePath(std::span<const Vec2> path) {
  if (path.size() < 3) return {};
  const float tolerance = Tolerance(path);
  std::vector<Vec2> points = Clean(path, tolerance);
  if (points.empty()) return {};
  const bool simple = IsSimple(points);
  // The band route takes the raw path, not the cleaned one: dropping a point would break the
  // pairing of left and right points by index.
  if (!simple && path.size() % 2 == 0) return BandPieces(path);
  // ClipEars takes a positive turn as convex, so a clockwise path must be reversed first.
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());

  std::vector<ConvexPiece> pieces;
  for (const auto& ring : MergeTriangles(ClipEars(points), points, tolerance)) {
    std::vector<Vec2> vertices;
    for (int index : ring) vertices.push_back(points[index]);
    if (!simple) vertices = Hull(std::move(vertices));  // clipped-anyway corners may be turned round
    AddIfSolid(std::move(vertices), tolerance, pieces);
  }
  return pieces;
}

}  // namespace engine
