#include "content/cars/car_prefabs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/cars/car_shapes.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/render/sprite_renderer.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

constexpr float kBodyOutline = 0.06f;    ///< world units, at phone size about two pixels
constexpr float kDetailOutline = 0.045f;
const Color kSkin = Color::FromRgba8(0xF7CBA4FF);
const Color kDark = Color::FromRgba8(0x2E2A3CFF);

/// A child of `parent` at `at` drawing `sprite`.
Object& Drawing(Object& parent, std::string name, Vec2 at, Sprite sprite, Color color, int order, float outline) {
  Object& object = parent.CreateChild(std::move(name));
  object.transform().SetLocalPosition(Vec3(at, 0.0f));
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.color = color;
  renderer.sortingOrder = order;
  renderer.outlineWidth = outline;
  renderer.outlineColor = kDark;
  return object;
}

int OrderOf(PartLayer layer) {
  switch (layer) {
    case PartLayer::Behind: return car_order::kBehind;
    case PartLayer::UnderDriver: return car_order::kUnderDriver;
    case PartLayer::OverDriver: return car_order::kOverDriver;
  }
  return car_order::kOverDriver;
}

void AddParts(Object& bodywork, const CarDesign& design, PartLayer layer) {
  for (const CarPart& part : design.parts) {
    if (part.layer != layer) continue;
    Drawing(bodywork, part.name, part.at, part.sprite, part.color, OrderOf(layer), part.outlined ? kDetailOutline : 0.0f);
  }
}

/// The seated figure: torso, an arm reaching for the wheel, a head with hair and an eye.
void AddDriver(Object& car, const DriverDesign& design) {
  Object& driver = car.CreateChild("Driver");
  driver.transform().SetLocalPosition(Vec3(design.seat, 0.0f));
  driver.transform().SetLocalScale(Vec3(design.scale, design.scale, 1.0f));
  Drawing(driver, "Torso", {0.0f, 0.24f}, Sprite::RoundedRect({0.34f, 0.56f}, 0.15f), design.shirt, car_order::kDriver,
          kDetailOutline);
  Drawing(driver, "Arm", {0.0f, 0.0f}, Sprite::Polygon(Bar({0.02f, 0.4f}, {0.34f, 0.22f}, 0.11f)), design.shirt,
          car_order::kDriver + 1, kDetailOutline);
  Object& head = Drawing(driver, "Head", {0.04f, 0.7f}, Sprite::Circle(0.2f), kSkin, car_order::kDriver + 1, kDetailOutline);
  head.SetTag("Head");
  // Hair over the back of the head, the eye looking ahead.
  Drawing(head, "Hair", {0.0f, 0.0f},
          Sprite::Polygon({{-0.21f, 0.02f}, {-0.16f, 0.14f}, {-0.04f, 0.21f}, {0.1f, 0.2f}, {0.19f, 0.1f}, {0.05f, 0.08f},
                           {-0.08f, -0.06f}, {-0.17f, -0.1f}}),
          design.hair, car_order::kDriver + 2, kDetailOutline);
  Drawing(head, "Eye", {0.11f, 0.01f}, Sprite::Circle(0.035f), kDark, car_order::kDriver + 2, 0.0f);
}

/// A wheel child on its own body, held by a joint on the chassis, motor off.
void AddWheel(Object& car, const CarDesign& design, const char* name, Vec2 at) {
  const WheelDesign& spec = design.wheels;
  Object& wheel = car.CreateChild(name);
  wheel.SetTag("car");
  wheel.transform().SetLocalPosition(Vec3(at, 0.0f));
  auto& body = wheel.AddComponent<engine::Rigidbody2D>();
  body.SetMass(spec.mass);
  auto& collider = wheel.AddComponent<engine::CircleCollider2D>();
  collider.SetRadius(spec.radius);
  collider.SetMaterial({.friction = spec.friction, .bounciness = 0.0f});

  auto& tyre = wheel.AddComponent<engine::SpriteRenderer>();
  tyre.sprite = Sprite::Circle(spec.radius);
  tyre.color = spec.tyre;
  tyre.sortingOrder = car_order::kWheel;
  tyre.outlineWidth = kBodyOutline;
  tyre.outlineColor = kDark;
  const float rim = spec.radius * 0.58f;
  Drawing(wheel, "Rim", {0.0f, 0.0f}, Sprite::Circle(rim), spec.rim, car_order::kWheel + 1, kDetailOutline);
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::radians(90.0f + 120.0f * static_cast<float>(i));
    const Vec2 tip = rim * 0.92f * Vec2(std::cos(angle), std::sin(angle));
    Drawing(wheel, "Spoke", {0.0f, 0.0f}, Sprite::Polygon(Bar({0.0f, 0.0f}, tip, rim * 0.3f)), kDark.WithAlpha(0.55f),
            car_order::kWheel + 2, 0.0f);
  }
  Drawing(wheel, "Cap", {0.0f, 0.0f}, Sprite::Circle(rim * 0.32f), spec.tyre, car_order::kWheel + 3, kDetailOutline);

  auto& joint = car.AddComponent<engine::WheelJoint2D>();
  joint.SetAnchor(at);
  joint.SetConnectedBody(&body);
  joint.SetSuspension(design.suspension);
  joint.SetUseMotor(false);
}

void BuildCar(const CarDesign& design, Object& car) {
  car.SetTag("car");
  auto& body = car.AddComponent<engine::Rigidbody2D>();
  body.SetMass(design.mass);
  body.SetCenterOfMass(design.centerOfMass);
  car.AddComponent<engine::PolygonCollider2D>().SetPath(design.outline);

  const std::vector<Vec2>& shellPoints = design.shell.empty() ? design.outline : design.shell;
  auto& shell = car.AddComponent<engine::SpriteRenderer>();
  shell.sprite = Sprite::Polygon(shellPoints);
  shell.color = design.bodyColor;
  shell.sortingOrder = car_order::kShell;
  shell.outlineWidth = kBodyOutline;
  shell.outlineColor = kDark;

  Object& bodywork = car.CreateChild("Bodywork");
  AddParts(bodywork, design, PartLayer::Behind);
  AddParts(bodywork, design, PartLayer::UnderDriver);
  // The driver sits behind the lower panel: the shell drawn again below the belt line.
  Drawing(bodywork, "Panel", {0.0f, 0.0f}, Sprite::Polygon(ClipBelow(shellPoints, design.beltLine)), design.bodyColor,
          car_order::kPanel, kBodyOutline);
  AddParts(bodywork, design, PartLayer::OverDriver);
  AddDriver(car, design.driver);

  // Back first: the joints' order on the chassis is how the car controller tells them apart.
  AddWheel(car, design, "BackWheel", design.backWheel);
  AddWheel(car, design, "FrontWheel", design.frontWheel);

  Object& roof = car.CreateChild("RoofCheck");
  roof.transform().SetLocalPosition(Vec3(design.roofCenter, 0.0f));
  auto& sensor = roof.AddComponent<engine::BoxCollider2D>();
  sensor.SetSize(design.roofSize);
  sensor.SetEnabled(false);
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
  return engine::Prefab(design.name, [design](Object& root) { BuildCar(design, root); });
}

}  // namespace game::content
