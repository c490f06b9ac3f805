/*
 * Stores a new radius and has an attached collider rebuild its fixtures.
 */
#include "engine/physics/circle_collider2d.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

}  // namespace engine
