/*
 * Assembles whole cars from designs, as prefabs. BuildCar lays down the chassis, the ragdoll
 * driver and the roof sensor; AddControllers then finds those pieces by child name and wires the
 * head trigger, the explosion, two car controllers and the side ray to them, so it can only run on
 * a body that BuildCar has finished. CarPrefab runs both steps, CarBodyPrefab just the first.
 */
#include "content/cars/car_prefabs.h"

#include <algorithm>

#include "content/cars/car_chassis.h"
#include "content/cars/car_drawing.h"
#include "content/cars/car_wreck.h"
#include "content/cars/ragdoll.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/vehicles/car_controler.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/player_control.h"
#include "game/vehicles/ray_check.h"
#include "game/vehicles/rollever_check.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

/// Where the side ray starts: just behind the tail at mid-height, outside the car's own outline so
/// that the ray does not start inside it.
Object& AddRayPoint(Object& car, const CarDesign& design) {
  // The outline must have points, since the iterators found here are read without a check. The
  // jeep's tail at -1.95 and its heights from -0.35 to 1.3 give the point {-2.05, 0.475}.
  const auto left = std::min_element(design.outline.begin(), design.outline.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  const auto [low, high] = std::minmax_element(design.outline.begin(), design.outline.end(),
                                               [](Vec2 a, Vec2 b) { return a.y < b.y; });
  Object& point = car.CreateChild("RayPoint");
  point.transform().SetLocalPosition(Vec3(left->x - 0.1f, (low->y + high->y) * 0.5f, 0.0f));
  return point;
}

void BuildCar(const CarDesign& design, Object& car) {
  BuildChassis(design, car, "car");
  MakeRagdoll(AddDriverFigure(car, design.driver));

  Object& roof = car.CreateChild("RoofCheck");
  roof.transform().SetLocalPosition(Vec3(design.roofCenter, 0.0f));
  auto& sensor = roof.AddComponent<engine::BoxCollider2D>();
  sensor.SetSize(design.roofSize);
  // Built switched off, and AddControllers leaves it that way.
  sensor.SetEnabled(false);
}

/// The downward push of the second controller: a small share of the whole car's weight.
Vec2 DownForceOf(const CarDesign& design) {
  // For the jeep this is (4.0 + 2 * 0.8) * 9.81, about 54.9; the driver is not counted.
  const float weight = (design.mass + 2.0f * design.wheels.mass) * 9.81f;
  return {0.0f, -kDownForceShare * weight};
}

/// The controllers of a playable car, on a body built by BuildCar.
void AddControllers(const CarDesign& design, Object& car) {
  Object& roof = *car.FindChild("RoofCheck");
  roof.AddComponent<game::RolleverCheck>();
  const engine::Handle<Object> roofSensor(roof);
  Object& driver = *car.FindChild("Driver");
  auto& figure = driver.AddComponent<game::PlayerControl>();
  Object& head = *driver.FindChild("Head");
  figure.headTrigger = head.GetComponent<engine::Collider2D>();
  head.AddComponent<game::HeadTrigger>().figure = &figure;
  game::ExplosiveForce& effect = AddBreakApart(car, design, driver);

  // BuildChassis adds the back joint first, so index 0 is the back wheel; swapping its AddWheel
  // calls would swap the wheels for both controllers.
  auto joints = car.GetComponents<engine::WheelJoint2D>();
  auto& controller = car.AddComponent<game::CarControllerDB>();
  controller.rb = car.GetComponent<engine::Rigidbody2D>();
  controller.backWheel = joints.at(0);
  controller.frontWheel = joints.at(1);
  controller.rolloverCheck = {roofSensor};
  controller.playerControl = &figure;
  controller.explosion = &effect;
  // Boom is looked up under the object of the effect that AddBreakApart returned, so that call
  // must come first.
  controller.explosionEffects = effect.gameObject().FindChild("Boom");
  controller.explosionObjectsOff = {engine::Handle<Object>(*car.FindChild("Bodywork"))};

  auto& second = car.AddComponent<game::CarControler>();
  second.car_wheelJoint2d_back = joints.at(0);
  second.car_wheelJoint2d_front = joints.at(1);
  second.rolloverCheck = {roofSensor};
  second.playerControl = &figure;
  second.centerOfMass = design.centerOfMass;
  second.downForce = DownForceOf(design);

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
    // The match is exact, case included. An unknown name is logged and gives an empty prefab, so
    // the caller has to be ready for one.
    engine::Log::Error("no car template named \"" + std::string(name) + "\"");
    return {};
  }
  return CarPrefab(*found);
}

engine::Prefab CarPrefab(const CarDesign& design) {
  // The design is captured by copy, so the prefab may outlive the one passed in.
  return engine::Prefab(design.name, [design](Object& root) {
    BuildCar(design, root);
    AddControllers(design, root);
  });
}

engine::Prefab CarBodyPrefab(const CarDesign& design) {
  return engine::Prefab(design.name, [design](Object& root) { BuildCar(design, root); });
}

}  // namespace game::content
