/*
 * Describes the rectangle as one polygon centred on the origin; size (2, 1) gives corners (±1,
 * ±0.5).
 */
#include "engine/physics/box_collider2d.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

Collider2D::Shapes BoxCollider2D::CollectShapes() const {
  const Vec2 h = 0.5f * size_;
  return {{{{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}}}, {}};
}

}  // namespace engine
