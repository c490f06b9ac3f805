/*
 * Splits a simple polygon, concave or not, into triangles by ear clipping, returning indices into
 * the caller's points. Signed area decides the order in which indices enter a counter-clockwise
 * ring, and corners are cut from it until three remain. A count of failed steps loosens the ear
 * test in stages, so collinear and self-crossing outlines finish too.
 */
#include "engine/render/triangulate.h"

#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// `p` inside or on triangle abc, which turns counter-clockwise.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

// Shoelace sum, positive for counter-clockwise with y up: the square (0,0), (1,0), (1,1), (0,1)
// gives 0 + 1 + 1 + 0 = 2.
float SignedArea2(std::span<const Vec2> points) {
  float sum = 0.0f;
  for (std::size_t i = 0, n = points.size(); i < n; ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

bool IsConvex(std::span<const Vec2> points) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float turn = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    // Nearly straight corners have no say; if all are, the result is false.
    if (std::abs(turn) < 1e-9f) continue;
    const int s = turn > 0.0f ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<int> Triangulate(std::span<const Vec2> points) {
  std::vector<int> triangles;
  const int n = static_cast<int>(points.size());
  if (n < 3) return triangles;
  triangles.reserve(static_cast<std::size_t>(n - 2) * 3);

  // Work counter-clockwise whatever the input winding.
  std::vector<int> ring(n);
  const bool ccw = SignedArea2(points) >= 0.0f;
  for (int i = 0; i < n; ++i) ring[i] = ccw ? i : n - 1 - i;

  int guard = 0;  // steps without finding an ear
  int at = 0;
  while (ring.size() > 3) {
    const int m = static_cast<int>(ring.size());
    const int prev = ring[(at + m - 1) % m], cur = ring[at % m], next = ring[(at + 1) % m];
    const Vec2 a = points[prev], b = points[cur], c = points[next];
    const float turn = Cross(a, b, c);
    bool ear = turn > 0.0f;
    if (ear) {
      for (int k = 0; k < m && ear; ++k) {
        const int v = ring[k];
        if (v == prev || v == cur || v == next) continue;
        const Vec2 p = points[v];
        // A repeated point lies on the triangle's corner and would otherwise block this ear.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) ear = false;
      }
    } else if (turn == 0.0f && guard >= m) {
      ear = true;  // a collinear or repeated point: drop it
    }
    if (!ear && guard >= 2 * m) ear = true;  // self-crossing outline: clip anyway so we finish
    if (ear) {
      if (turn != 0.0f) triangles.insert(triangles.end(), {prev, cur, next});
      ring.erase(ring.begin() + (at % m));
      // Cutting the last slot leaves the position one past the end; this wraps it to 0.
      at = at % static_cast<int>(ring.size());
      guard = 0;
    } else {
      at = (at + 1) % m;
      ++guard;
    }
  }
  // A last triangle without area is left out, as in the loop.
  if (Cross(points[ring[0]], points[ring[1]], points[ring[2]]) != 0.0f) {
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
  }
  return triangles;
}

}  // namespace engine
