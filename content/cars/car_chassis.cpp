#include "content/cars/car_chassis.h"

#include "content/cars/car_balance.h"
#include "content/cars/car_drawing.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// A wheel child on its own body, held by a new joint on the chassis with its motor off.
void AddWheel(Object& car, const CarDesign& design, const char* name, Vec2 at) {
  Object& wheel = car.CreateChild(name);
  wheel.SetTag(car.tag());
  wheel.transform().SetLocalPosition(Vec3(at, 0.0f));
  auto& body = wheel.AddComponent<engine::Rigidbody2D>();
  body.SetMass(design.wheels.mass);
  auto& collider = wheel.AddComponent<engine::CircleCollider2D>();
  collider.SetRadius(design.wheels.radius);
  collider.SetMaterial({.friction = design.wheels.friction, .bounciness = 0.0f});
  DrawWheel(wheel, design.wheels);

  auto& joint = car.AddComponent<engine::WheelJoint2D>();
  joint.SetAnchor(at);
  joint.SetConnectedBody(&body);
  joint.SetSuspension(design.suspension);
  joint.SetUseMotor(false);
}

}  // namespace

void BuildChassis(const CarDesign& design, Object& car, const std::string& tag) {
  car.SetTag(tag);
  auto& body = car.AddComponent<engine::Rigidbody2D>();
  body.SetMass(design.mass);
  car.AddComponent<CarBalance>(design.centerOfMass);  // before the colliders: see car_balance.h
  car.AddComponent<engine::PolygonCollider2D>().SetPath(design.outline);
  DrawBody(car, design);
  // Back first: the joints' order on the chassis is how the controllers tell them apart.
  AddWheel(car, design, "BackWheel", design.backWheel);
  AddWheel(car, design, "FrontWheel", design.frontWheel);
}

}  // namespace game::content
