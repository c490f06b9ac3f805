#pragma once
// The part every car shares, the player's and the enemy's: the chassis body with its tuned
// centre of mass, the body outline's collider, the drawn body and two sprung wheels on joints
// with their motors off, back wheel first. Everything is tagged with the car's tag.

#include <string>

#include "content/cars/car_design.h"
#include "engine/object/object.h"

namespace game::content {

/// Builds the chassis into `car`: a dynamic Rigidbody2D, its CarBalance, a PolygonCollider2D of
/// the outline, the body's drawing, and the children "BackWheel" and "FrontWheel" on their own
/// bodies, joined by two WheelJoint2D on `car` (back first).
void BuildChassis(const CarDesign& design, engine::Object& car, const std::string& tag);

}  // namespace game::content
