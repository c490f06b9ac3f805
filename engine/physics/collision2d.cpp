/*
 * Looks the collider up on each call, so a kept hit can outlive it.
 */
#include "engine/physics/collision2d.h"

#include "engine/physics/collider2d.h"

namespace engine {

Object* RaycastHit2D::gameObject() const {
  Collider2D* hit = collider.get();
  return hit ? &hit->gameObject() : nullptr;
}

}  // namespace engine
