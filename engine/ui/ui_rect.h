#pragma once
// A rectangle on the screen as the UI lays it out: screen pixels (or canvas units) with the origin
// at the bottom-left and y up.

#include "engine/base/math.h"
#include "engine/render/painter.h"

namespace engine {

struct UiRect {
  Vec2 min{0.0f, 0.0f};  ///< bottom-left corner
  Vec2 max{0.0f, 0.0f};  ///< top-right corner

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  /// The point at `fraction` of the rectangle: (0,0) bottom-left, (1,1) top-right.
  Vec2 PointAt(Vec2 fraction) const { return min + size() * fraction; }
  /// Edges included, so a tap on a button's very border still counts.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const UiRect&) const = default;
};

/// The same rectangle in a painter's target pixels (top-left origin, y down) for a target
/// `targetHeight` pixels tall.
inline Rect ToPainterRect(const UiRect& rect, float targetHeight) {
  return {rect.min.x, targetHeight - rect.max.y, rect.size().x, rect.size().y};
}

}  // namespace engine
