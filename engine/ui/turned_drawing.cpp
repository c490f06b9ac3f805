/*
 * Lays shapes out in the element's unturned pixels, cuts them there against an upright rectangle,
 * and only then carries the corners through the turn to the painter. The order matters: once
 * turned, the shown part is no longer upright and CutToRect could not cut along it. Corner lists
 * to be cut must be convex, and so must those drawn as a fan.
 */
#include "engine/ui/turned_drawing.h"

#include <algorithm>

namespace engine {
namespace {

/// A triangle fan over a convex polygon's corners.
std::vector<int> FanIndices(std::size_t corners) {
  std::vector<int> indices;
  // Four corners give 0 1 2 and 0 2 3; fewer than three give nothing.
  for (std::size_t i = 1; i + 1 < corners; ++i) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
  return indices;
}

Rect Grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.w + 2.0f * by, rect.h + 2.0f * by}; }

}  // namespace

std::vector<Vertex> CutToRect(std::vector<Vertex> corners, const Rect& rect) {
  // One side of the rectangle at a time: keep what lies within it, add the crossing points.
  struct Side {
    int axis;
    float limit;
    bool keepsBelow;
  };
  const Side sides[] = {{0, rect.x, false}, {0, rect.x + rect.w, true}, {1, rect.y, false}, {1, rect.y + rect.h, true}};
  // Each pass works on what the previous one kept, and an empty list passes through the rest
  // unchanged.
  for (const Side& side : sides) {
    const auto inside = [&side](const Vertex& v) {
      return side.keepsBelow ? v.position[side.axis] <= side.limit : v.position[side.axis] >= side.limit;
    };
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vertex& a = corners[i];
      const Vertex& b = corners[(i + 1) % corners.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) == inside(b)) continue;
      // The two ends lie on different sides of the limit here, so the divisor is not zero. From
      // -10 to 30 against limit 0, t is 10 / 40 = 0.25.
      const float t = (side.limit - a.position[side.axis]) / (b.position[side.axis] - a.position[side.axis]);
      kept.push_back({glm::mix(a.position, b.position, t), a.color, glm::mix(a.uv, b.uv, t)});
    }
    corners = std::move(kept);
  }
  return corners;
}

void FillTurned(Painter& painter, const Affine2& turn, const std::vector<std::vector<Vec2>>& contours,
                const std::optional<Rect>& shown, Color color) {
  std::vector<Vec2> points;
  std::vector<int> ends;
  for (const std::vector<Vec2>& contour : contours) {
    std::vector<Vertex> corners;
    for (const Vec2 p : contour) corners.push_back({p, color});
    if (shown) corners = CutToRect(std::move(corners), *shown);
    if (corners.size() < 3) continue;
    for (const Vertex& corner : corners) points.push_back(turn.Apply(corner.position));
    // Each entry is where a contour ends in points, so contours of 4 and 3 corners give 4 and 7.
    ends.push_back(static_cast<int>(points.size()));
  }
  if (!points.empty()) painter.FillContours(points, ends, color);
}

void DrawTurnedTexture(Painter& painter, const Affine2& turn, const Texture& texture, const Rect& dest,
                       const std::optional<Rect>& shown, Color tint) {
  std::vector<Vertex> corners = {{{dest.x, dest.y}, tint, {0.0f, 0.0f}},
                                 {{dest.x + dest.w, dest.y}, tint, {1.0f, 0.0f}},
                                 {{dest.x + dest.w, dest.y + dest.h}, tint, {1.0f, 1.0f}},
                                 {{dest.x, dest.y + dest.h}, tint, {0.0f, 1.0f}}};
  if (shown) corners = CutToRect(std::move(corners), *shown);
  if (corners.size() < 3) return;
  for (Vertex& corner : corners) corner.position = turn.Apply(corner.position);
  painter.FillTriangles(corners, FanIndices(corners.size()), &texture);
}

// A rectangle of 100 by 40 with radius 8 and width 4 gives an outer contour of 104 by 44 with
// radius 10 and a hole of 96 by 36 with radius 6.
std::vector<std::vector<Vec2>> OutlineRing(const Rect& rect, float radius, float width) {
  const float half = width * 0.5f;
  std::vector<std::vector<Vec2>> ring = {Painter::RoundedRectPoints(Grown(rect, half), radius + half)};
  const Rect inner = Grown(rect, -half);
  // Once the width reaches the shorter side no hole is left, and the outer contour alone is
  // filled.
  if (inner.w > 0.0f && inner.h > 0.0f) {
    std::vector<Vec2> hole = Painter::RoundedRectPoints(inner, std::max(radius - half, 0.0f));
    std::reverse(hole.begin(), hole.end());
    ring.push_back(std::move(hole));
  }
  return ring;
}

}  // namespace engine
