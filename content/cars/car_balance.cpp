/*
 * Applies a centre of mass once per enabling; disabling resets it and marks it pending again.
 */
#include "content/cars/car_balance.h"

#include "engine/object/object.h"
#include "engine/physics/rigidbody2d.h"

namespace game::content {

void CarBalance::Apply() {
  if (!pending_) return;
  auto* body = GetComponent<engine::Rigidbody2D>();
  // Without a Box2D body that has a fixture, the request stays pending for a later call.
  if (!body || !body->box2dBody() || !body->box2dBody()->GetFixtureList()) return;
  body->SetCenterOfMass(centerOfMass_);
  pending_ = false;
}

void CarBalance::OnDisable() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->ResetCenterOfMass();
  pending_ = true;
}

}  // namespace game::content
