/*
 * Describes the enemy car once, facing right, and turns that description into a template. When the
 * template is built, the design is mirrored if the car should face left, the shared chassis
 * builder makes the body and wheels from it, and both wheel joints get a motor speed whose sign
 * matches the direction. The joints exist only after the chassis is built, so the controller is
 * wired last.
 */
#include "content/cars/enemy_car.h"

#include <algorithm>
#include <utility>

#include "content/cars/car_chassis.h"
#include "content/cars/car_shapes.h"
#include "engine/object/object.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/vehicles/other_cars_controller.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;

// Appends a full alpha byte: 0x3B3650 becomes 0x3B3650FF, which is opaque.
Color Rgb(unsigned rgb) { return Color::FromRgba8(rgb << 8 | 0xFFu); }

// The points are already in the car's coordinates, so the part itself stays at the origin. The
// rounded parts below work the other way: a size, placed by its position.
CarPart Poly(std::string name, Color color, std::vector<Vec2> points, PartLayer layer = PartLayer::OverDriver) {
  return {std::move(name), PartShape::Polygon(std::move(points)), {0.0f, 0.0f}, color, layer, true};
}
CarPart Rounded(std::string name, Color color, Vec2 at, Vec2 size, float corner) {
  return {std::move(name), PartShape::RoundedRect(size, corner), at, color, PartLayer::OverDriver, true};
}

CarDesign MakeEnemyCar() {
  CarDesign car;
  car.name = "EnemyCar";
  car.bodyColor = Rgb(0x3B3650);
  const Color red = Rgb(0xD6344A);
  const Color dark = Rgb(0x22202E);
  // Runs counter-clockwise from the lower left corner. The flat bottom at -0.3 is the height at
  // which the wheel arches are cut below.
  car.outline = {{-2.05f, -0.3f}, {2.1f, -0.3f}, {2.15f, 0.35f}, {1.95f, 0.5f},
                 {0.7f, 0.6f},    {0.2f, 1.2f},  {-1.3f, 1.2f}, {-2.0f, 0.6f}};
  car.beltLine = 0.6f;
  car.wheels = {.radius = 0.55f, .mass = 0.8f, .friction = 1.0f, .tyre = Rgb(0x1E1D27), .rim = red};
  // Both wheels reach down to -0.55 - 0.55 = -1.1, so the body's bottom edge clears level ground
  // by 0.8.
  car.backWheel = {-1.3f, -0.55f};
  car.frontWheel = {1.35f, -0.55f};
  car.mass = 4.0f;
  car.centerOfMass = {0.0f, -0.55f};
  car.driver.seat = {-0.3f, 0.3f};
  car.driver.scale = 0.9f;

  // Tinted glass: nobody to be seen inside.
  car.parts.push_back(Poly("Window", Rgb(0x1B2233), {{-1.2f, 0.66f}, {0.6f, 0.66f}, {0.15f, 1.1f}, {-1.2f, 1.1f}}));
  car.parts.push_back(Poly("WindowShine", Color{1.0f, 1.0f, 1.0f, 0.25f}, Bar({-0.55f, 0.7f}, {-0.3f, 1.06f}, 0.12f)));
  car.parts.push_back(Poly("Stripe", red, {{-2.0f, 0.2f}, {2.13f, 0.2f}, {2.14f, 0.34f}, {-2.0f, 0.34f}}));
  car.parts.push_back(Rounded("Door", car.bodyColor, {-0.35f, 0.05f}, {1.25f, 0.7f}, 0.1f));
  // An angry glare: the lamp's top edge slopes down towards the bonnet, under a dark brow.
  car.parts.push_back(Poly("Headlight", Rgb(0xFFE14D), {{1.72f, 0.2f}, {2.12f, 0.2f}, {2.13f, 0.46f}, {1.72f, 0.34f}}));
  car.parts.push_back(Poly("Brow", dark, Bar({1.62f, 0.32f}, {2.16f, 0.52f}, 0.09f)));
  car.parts.push_back(Rounded("Grille", dark, {2.02f, -0.14f}, {0.36f, 0.26f}, 0.05f));
  for (const float y : {-0.22f, -0.06f}) {
    // Each tooth has its point at x = 2.0 and widens forwards to 2.18, a little beyond the body's
    // front edge.
    car.parts.push_back(Poly("Tooth", Rgb(0xF4F1EA), {{2.0f, y}, {2.18f, y - 0.05f}, {2.18f, y + 0.05f}}));
  }
  car.parts.push_back(Rounded("Taillight", red, {-2.0f, 0.42f}, {0.1f, 0.2f}, 0.04f));
  car.parts.push_back(Rounded("Exhaust", dark, {-2.1f, -0.2f}, {0.3f, 0.12f}, 0.05f));
  // The arch has a radius of 0.67, leaving a 0.12 rim around the tyre. Cut at the body's bottom
  // edge, it is a cap from -0.3 up to 0.12.
  car.parts.push_back(Poly("BackArch", dark, Arch(car.backWheel, car.wheels.radius + 0.12f, -0.3f)));
  car.parts.push_back(Poly("FrontArch", dark, Arch(car.frontWheel, car.wheels.radius + 0.12f, -0.3f)));
  return car;
}

/// The path mirrored across x = 0, its winding kept.
std::vector<Vec2> Mirrored(std::vector<Vec2> points) {
  for (Vec2& p : points) p.x = -p.x;
  // Negating x turns a counter-clockwise path clockwise; reversing the order of the points turns
  // it back.
  std::reverse(points.begin(), points.end());
  return points;
}

/// The design seen from the other side: facing -x.
CarDesign FacingLeft(CarDesign car) {
  // Works on its own copy, so the design passed in keeps facing right. An empty shell stays empty.
  car.outline = Mirrored(std::move(car.outline));
  car.shell = Mirrored(std::move(car.shell));
  for (CarPart& part : car.parts) {
    // Polygon parts hold their place in their points and rounded ones in their position, so both
    // have to be mirrored.
    part.at.x = -part.at.x;
    part.shape.points = Mirrored(std::move(part.shape.points));
  }
  // These points must follow the outline, or the wheels and the weight would stay where the
  // right-facing car has them. Heights do not change.
  for (Vec2* point : {&car.backWheel, &car.frontWheel, &car.centerOfMass, &car.driver.seat}) point->x = -point->x;
  return car;
}

}  // namespace

const CarDesign& EnemyCarDesign() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const CarDesign design = MakeEnemyCar();
  return design;
}

engine::Prefab EnemyCarPrefab(const EnemyCarSettings& settings) {
  // The settings are captured by value, because the template may be built long after the caller's
  // reference is gone.
  return engine::Prefab("EnemyCar", [settings](engine::Object& car) {
    BuildChassis(settings.facingLeft ? FacingLeft(EnemyCarDesign()) : EnemyCarDesign(), car, "enemy_cars");
    const auto joints = car.GetComponents<engine::WheelJoint2D>();
    const float speed = settings.facingLeft ? -settings.speed : settings.speed;
    // Both wheels get the same motor. With the default settings the speed is -350, which drives
    // the car left.
    for (engine::WheelJoint2D* joint : joints) joint->SetMotor({.motorSpeed = speed, .maxMotorTorque = settings.torque});
    auto& controller = car.AddComponent<game::OtherCarsController>();
    // Relies on the chassis adding the back wheel's joint before the front one; at() throws if
    // either is missing.
    controller.car_wheelJoint2d_back = joints.at(0);
    controller.car_wheelJoint2d_front = joints.at(1);
  });
}

}  // namespace game::content
