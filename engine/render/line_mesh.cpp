#include "engine/render/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 LeftNormal(Vec2 d) {
  const float len = glm::length(d);
  return len > 0.0f ? Vec2(-d.y, d.x) / len : Vec2(0.0f);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A fan around `center` from offset `from` to offset `to`, turning `sweep` radians in `segments`
/// steps. Its first and last rim points are exactly center + from and center + to, so they meet
/// the neighbouring quads' corners without gaps.
void AddFan(LineMesh& mesh, Vec2 center, Vec2 from, Vec2 to, float sweep, int segments, Color color) {
  const int hub = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({center, color});
  const float radius = glm::length(from);
  const float start = std::atan2(from.y, from.x);
  for (int i = 0; i <= segments; ++i) {
    const float a = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 rim = i == 0 ? from : i == segments ? to : radius * Vec2(std::cos(a), std::sin(a));
    mesh.vertices.push_back({center + rim, color});
    if (i > 0) mesh.indices.insert(mesh.indices.end(), {hub, hub + i, hub + i + 1});
  }
}

/// The signed angle turning `a` onto `b`.
float AngleBetween(Vec2 a, Vec2 b) { return std::atan2(Cross(a, b), glm::dot(a, b)); }

}  // namespace

void AppendTurnedTriangles(const LineMesh& mesh, std::vector<Vec2>& corners) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0.0f) std::swap(a, b);
    corners.insert(corners.end(), {a, b, c});
  }
}

void BuildLineMesh(std::span<const Vec2> points, std::span<const float> widths, const Gradient& gradient,
                   const LineStyle& style, LineMesh& mesh) {
  mesh.Clear();
  // Distinct points with their widths.
  std::vector<Vec2> p;
  std::vector<float> w;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!p.empty() && glm::distance(p.back(), points[i]) < 1e-4f) continue;
    p.push_back(points[i]);
    w.push_back(i < widths.size() ? std::max(widths[i], 0.0f) : (widths.empty() ? 1.0f : widths.back()));
  }
  const std::size_t n = p.size();
  if (n < 2) return;

  std::vector<float> t(n, 0.0f);
  for (std::size_t i = 1; i < n; ++i) t[i] = t[i - 1] + glm::distance(p[i - 1], p[i]);
  const float total = t.back();
  for (float& ti : t) ti /= total;
  const bool blend = gradient.mode == GradientMode::Blend;
  const std::vector<float> keys = gradient.KeyTimes();

  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vec2 normal = LeftNormal(p[i + 1] - p[i]) * 0.5f;
    // Piece boundaries: the segment's ends and the key times inside it.
    std::vector<float> cuts{t[i]};
    for (const float k : keys) {
      if (k > t[i] && k < t[i + 1]) cuts.push_back(k);
    }
    cuts.push_back(t[i + 1]);
    const float span = t[i + 1] - t[i];
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
      const float fa = (cuts[c] - t[i]) / span, fb = (cuts[c + 1] - t[i]) / span;
      const Vec2 a = glm::mix(p[i], p[i + 1], fa), b = glm::mix(p[i], p[i + 1], fb);
      const float wa = glm::mix(w[i], w[i + 1], fa), wb = glm::mix(w[i], w[i + 1], fb);
      const Color ca = gradient.Evaluate(blend ? cuts[c] : 0.5f * (cuts[c] + cuts[c + 1]));
      const Color cb = blend ? gradient.Evaluate(cuts[c + 1]) : ca;
      // Split along the centre line too: join fans meet the quads at the centre point, and a
      // vertex in the middle of a neighbour's edge would leave pinholes.
      const int base = static_cast<int>(mesh.vertices.size());
      mesh.vertices.push_back({a + normal * wa, ca});
      mesh.vertices.push_back({a, ca});
      mesh.vertices.push_back({a - normal * wa, ca});
      mesh.vertices.push_back({b + normal * wb, cb});
      mesh.vertices.push_back({b, cb});
      mesh.vertices.push_back({b - normal * wb, cb});
      mesh.indices.insert(mesh.indices.end(),
                          {base, base + 3, base + 4, base, base + 4, base + 1, base + 1, base + 4, base + 5, base + 1, base + 5, base + 2});
    }
  }

  // Joins fill the wedge left open on the outer side of each bend.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Vec2 d1 = p[i] - p[i - 1], d2 = p[i + 1] - p[i];
    const float half = w[i] * 0.5f;
    const float turn = Cross(d1, d2);
    const float side = turn > 0.0f ? -1.0f : 1.0f;  // outer side, as a multiple of the left normal
    const Vec2 o1 = LeftNormal(d1) * half * side, o2 = LeftNormal(d2) * half * side;
    float sweep = AngleBetween(o1, o2);
    if (std::abs(sweep) < 1e-4f) continue;
    if (turn == 0.0f) sweep = kPi;  // a full reversal: round it off on one side
    const Color color = gradient.Evaluate(t[i]);
    AddFan(mesh, p[i], o1, o2, sweep, style.numCornerVertices + 1, color);
  }

  // Round caps: half discs behind the first point and beyond the last.
  if (style.numCapVertices > 0) {
    const int segments = style.numCapVertices + 1;
    if (style.capsStart) {
      const Vec2 startNormal = LeftNormal(p[1] - p[0]) * (w[0] * 0.5f);
      AddFan(mesh, p[0], startNormal, -startNormal, kPi, segments, gradient.Evaluate(0.0f));
    }
    if (style.capsEnd) {
      const Vec2 endNormal = LeftNormal(p[n - 1] - p[n - 2]) * (w[n - 1] * 0.5f);
      AddFan(mesh, p[n - 1], -endNormal, endNormal, kPi, segments, gradient.Evaluate(1.0f));
    }
  }
}

}  // namespace engine
