#pragma once
// What makes one player car: its body outline, its look, its wheels and its weight. Every car
// template is built from one of these by the same recipe (car_prefabs.h).
//
// All points are in the car's own units, y up, the car facing +x; the car's object sits at the
// origin.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/wheel_joint2d.h"

namespace game::content {

/// Where a drawn part sits among the car's other drawings.
enum class PartLayer {
  Behind,       ///< behind the body (a strut, a spare wheel)
  UnderDriver,  ///< on the body, behind the driver (window glass, a roof)
  OverDriver,   ///< on the panel that hides the driver's lower half (doors, lights, bumpers)
};

/// A flat shape around its origin, as the renderer's vector sprites draw it.
struct PartShape {
  enum class Kind { Polygon, Circle, RoundedRect };
  Kind kind = Kind::Polygon;
  std::vector<engine::Vec2> points;  ///< Polygon
  engine::Vec2 size{0.0f};           ///< RoundedRect
  float radius = 0.0f;               ///< Circle radius, RoundedRect corner radius

  static PartShape Polygon(std::vector<engine::Vec2> points) { return {Kind::Polygon, std::move(points), {}, 0.0f}; }
  static PartShape Circle(float radius) { return {Kind::Circle, {}, {}, radius}; }
  static PartShape RoundedRect(engine::Vec2 size, float corner) { return {Kind::RoundedRect, {}, size, corner}; }
};

/// One flat shape of a car's drawing.
struct CarPart {
  std::string name;
  PartShape shape;         ///< in the car's own units around `at`
  engine::Vec2 at{0.0f};   ///< where the shape's origin sits on the car
  engine::Color color;
  PartLayer layer = PartLayer::OverDriver;
  bool outlined = true;    ///< drawn with the car's dark outline
};

struct WheelDesign {
  float radius = 0.55f;
  float mass = 0.8f;
  float friction = 1.0f;
  engine::Color tyre;
  engine::Color rim;
};

/// The seated figure in the window.
struct DriverDesign {
  engine::Vec2 seat{0.0f};  ///< the hip: the Driver object's place on the car
  float scale = 1.0f;       ///< the figure is about 0.9 units tall at scale 1
  engine::Color shirt;
  engine::Color hair;
};

struct CarDesign {
  std::string name;   ///< the template's and the object's name, as levels, logs and the settings name it
  std::string title;  ///< what the player reads ("Monster Truck")
  std::vector<engine::Vec2> outline;  ///< the chassis collider: the whole body, roof included
  std::vector<engine::Vec2> shell;    ///< the body's drawing (the root's sprite); the outline when empty
  engine::Color bodyColor;
  float beltLine = 0.5f;  ///< the shell below this height is drawn again over the driver's lower half
  std::vector<CarPart> parts;
  WheelDesign wheels;
  engine::Vec2 backWheel{0.0f};   ///< wheel centres
  engine::Vec2 frontWheel{0.0f};
  float mass = 4.0f;                 ///< the chassis alone
  engine::Vec2 centerOfMass{0.0f};  ///< the chassis's, kept low so that the car does not rear up
  engine::JointSuspension2D suspension{.dampingRatio = 0.7f, .frequency = 5.0f, .angle = 90.0f};
  DriverDesign driver;
  engine::Vec2 roofCenter{0.0f};  ///< the roof sensor, a box along the top of the roof
  engine::Vec2 roofSize{1.0f, 0.2f};
};

/// The six player cars, in shop order.
const std::vector<CarDesign>& CarDesigns();

}  // namespace game::content
