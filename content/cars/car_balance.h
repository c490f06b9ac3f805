#pragma once
// Gives the chassis its tuned centre of mass, and takes it back before the chassis loses its
// colliders.
//
// A body with an explicit centre of mass but no shape has no rotational inertia, which Box2D
// refuses (an assertion). The car template's recipe runs before its colliders exist, and a car
// being torn down or deactivated loses them one by one; so the centre is set only once the
// chassis has a shape (at Start, or in the first fixed step after the car is enabled again) and
// reset when this component is disabled. It sits before the colliders on the chassis object, so
// that in teardown its OnDisable runs before theirs.

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace game::content {

class CarBalance final : public engine::Component {
 public:
  explicit CarBalance(engine::Vec2 centerOfMass) : centerOfMass_(centerOfMass) {}

  engine::Vec2 centerOfMass() const { return centerOfMass_; }

  void OnEnable() override { pending_ = true; }
  void Start() override { Apply(); }
  void FixedUpdate() override { Apply(); }
  void OnDisable() override;

 private:
  /// Sets the centre on this object's Rigidbody2D once its body has a shape.
  void Apply();

  engine::Vec2 centerOfMass_;  ///< in the chassis's own frame
  bool pending_ = true;
};

}  // namespace game::content
