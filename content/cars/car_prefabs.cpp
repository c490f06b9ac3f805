#include "content/cars/car_prefabs.h"

#include <algorithm>

#include "content/cars/car_balance.h"
#include "content/cars/car_drawing.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/ray_check.h"
#include "game/vehicles/rollever_check.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// A wheel child on its own body, held by a new joint on the chassis with its motor off.
void AddWheel(Object& car, const CarDesign& design, const char* name, Vec2 at) {
  Object& wheel = car.CreateChild(name);
  wheel.SetTag("car");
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

/// Where the side ray starts: just behind the tail at mid-height, outside the car's own outline so
/// that the ray does not start inside it.
Object& AddRayPoint(Object& car, const CarDesign& design) {
  const auto left = std::min_element(design.outline.begin(), design.outline.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  const auto [low, high] = std::minmax_element(design.outline.begin(), design.outline.end(),
                                               [](Vec2 a, Vec2 b) { return a.y < b.y; });
  Object& point = car.CreateChild("RayPoint");
  point.transform().SetLocalPosition(Vec3(left->x - 0.1f, (low->y + high->y) * 0.5f, 0.0f));
  return point;
}

void BuildCar(const CarDesign& design, Object& car) {
  car.SetTag("car");
  auto& body = car.AddComponent<engine::Rigidbody2D>();
  body.SetMass(design.mass);
  car.AddComponent<CarBalance>(design.centerOfMass);  // before the colliders: see car_balance.h
  car.AddComponent<engine::PolygonCollider2D>().SetPath(design.outline);
  DrawBody(car, design);
  AddDriverFigure(car, design.driver);

  // Back first: the joints' order on the chassis is how the car controller tells them apart.
  AddWheel(car, design, "BackWheel", design.backWheel);
  AddWheel(car, design, "FrontWheel", design.frontWheel);

  Object& roof = car.CreateChild("RoofCheck");
  roof.transform().SetLocalPosition(Vec3(design.roofCenter, 0.0f));
  auto& sensor = roof.AddComponent<engine::BoxCollider2D>();
  sensor.SetSize(design.roofSize);
  sensor.SetEnabled(false);
}

/// The controllers of a playable car, on a body built by BuildCar.
void AddControllers(const CarDesign& design, Object& car) {
  Object& roof = *car.FindChild("RoofCheck");
  roof.AddComponent<game::RolleverCheck>();
  auto joints = car.GetComponents<engine::WheelJoint2D>();
  auto& controller = car.AddComponent<game::CarControllerDB>();
  controller.rb = car.GetComponent<engine::Rigidbody2D>();
  controller.backWheel = joints.at(0);
  controller.frontWheel = joints.at(1);
  controller.rolloverCheck = {engine::Handle<Object>(roof)};
  controller.playerControl = car.FindChild("Driver")->GetComponent<game::PlayerControl>();
  car.AddComponent<game::RayCheck>().rayPoint = AddRayPoint(car, design);
}

}  // namespace

const std::vector<std::string>& CarNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const CarDesign& design : CarDesigns()) list.push_back(design.name);
    return list;
  }();
  return names;
}

engine::Prefab CarPrefab(std::string_view name) {
  const auto& designs = CarDesigns();
  const auto found = std::find_if(designs.begin(), designs.end(), [name](const CarDesign& d) { return d.name == name; });
  if (found == designs.end()) {
    engine::Log::Error("no car template named \"" + std::string(name) + "\"");
    return {};
  }
  return CarPrefab(*found);
}

engine::Prefab CarPrefab(const CarDesign& design) {
  return engine::Prefab(design.name, [design](Object& root) {
    BuildCar(design, root);
    AddControllers(design, root);
  });
}

engine::Prefab CarBodyPrefab(const CarDesign& design) {
  return engine::Prefab(design.name, [design](Object& root) { BuildCar(design, root); });
}

}  // namespace game::content
