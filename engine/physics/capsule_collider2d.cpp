/*
 * Builds a capsule from two end circles and, when it is longer than wide, a rectangle joining
 * their centres.
 */
#include "engine/physics/capsule_collider2d.h"

#include <algorithm>

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

Collider2D::Shapes CapsuleCollider2D::CollectShapes() const {
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float across = vertical ? size_.x : size_.y;
  const float along = vertical ? size_.y : size_.x;
  const float radius = 0.5f * std::min(across, along);
  // The default 0.5 by 1 upright box gives radius 0.25 and reach 0.25. An upright 2 by 1 box gives
  // radius 0.5 and reach 0: both circles coincide and no rectangle is added.
  const float reach = std::max(0.0f, 0.5f * along - radius);  // centre to each end's centre
  const Vec2 axis = vertical ? Vec2(0.0f, 1.0f) : Vec2(1.0f, 0.0f);
  const Vec2 side = vertical ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f);
  Shapes shapes;
  shapes.circles = {{axis * reach, radius}, {-axis * reach, radius}};
  if (reach > 0.0f) {
    shapes.polygons.push_back({{-axis * reach - side * radius, -axis * reach + side * radius,
                                axis * reach + side * radius, axis * reach - side * radius}});
  }
  return shapes;
}

}  // namespace engine
