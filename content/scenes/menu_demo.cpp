/*
 * Builds the menu's demonstration under one parent whose scale turns layout units into world
 * units, so its children are placed in plain layout numbers. Two stretches of ground leave a gap,
 * and a short bar, a pencil and a car are set beside it. The finished objects are then handed to
 * the animation and car components, which do the moving. The car comes before the animation
 * component because that one needs the car's control.
 */
#include "content/scenes/menu_demo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/cars/car_design.h"
#include "content/cars/car_drawing.h"
#include "content/cars/car_paint.h"
#include "content/scenes/main_camera.h"
#include "game/menu/draw_line_anim.h"
#include "game/menu/menu_car_control.h"
#include "game/presentation/auto_rotate.h"

namespace game::content {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// The demonstration is laid out in the menu's layout units: 1080 across the screen, like the
// interface's canvas, with y = 0 the ground's top.
constexpr float kLayoutUnit = 2.0f * kCameraSize / 2220.0f;  ///< world units per layout unit
constexpr float kGroundHeight = -2.0f;                       ///< world y of the ground's top
// The gap is 300 wide. The line starts at 560, 40 before it, and the pencil's end point at 940
// lies 40 past it, so both ends have ground beneath them.
constexpr float kGapStart = 600.0f, kGapEnd = 900.0f;
constexpr float kLineStart = 560.0f;
constexpr float kLineThickness = 12.0f;
constexpr float kLineBase = 20.0f;  ///< the line's length at scale 1
constexpr float kCarScale = 1.5f;   ///< the menu's car, bigger than in a level
constexpr float kWheelTurn = 6.0f;  ///< degrees a frame while the car drives
const engine::Color kEarth = engine::Color::FromRgba8(0xD9B38CFF);
const engine::Color kEarthEdge = engine::Color::FromRgba8(0x4A3B2FFF);
const engine::Color kGrass = engine::Color::FromRgba8(0x86C36AFF);
const engine::Color kDust = engine::Color::FromRgba8(0xB9A58EB0);

std::vector<Vec2> Box(float left, float bottom, float right, float top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

void AddGround(Object& demo, const char* name, float left, float right) {
  Object& ground = demo.CreateChild(name);
  Paint(ground, engine::Sprite::Polygon(Box(left, -1200, right, 0)), kEarth, 1, 0.12f).outlineColor = kEarthEdge;
  Paint(ground.CreateChild(std::string(name) + "Grass"), engine::Sprite::Polygon(Box(left, -22, right, 0)), kGrass, 2, 0.0f);
}

/// A pencil leaning right, its tip at the origin.
void AddPencil(Object& pointer) {
  const float lean = 30.0f * engine::kPi / 180.0f;
  const Vec2 along{std::sin(lean), std::cos(lean)}, across{std::cos(lean), -std::sin(lean)};
  // x runs across the pencil and y along it from the tip, so the parts are listed as if it stood
  // upright. With the lean of 30 degrees, at(0, 118) comes out near (59, 102).
  const auto at = [&](float x, float y) { return along * y + across * x; };
  const struct {
    const char* name;
    std::vector<Vec2> points;
    engine::Color color;
  } parts[] = {
      {"PencilBody", {at(-11, 26), at(11, 26), at(11, 118), at(-11, 118)}, engine::Color::FromRgba8(0xFFC93CFF)},
      {"PencilEraser", {at(-11, 118), at(11, 118), at(11, 140), at(-11, 140)}, engine::Color::FromRgba8(0xF28B9BFF)},
      {"PencilWood", {at(0, 0), at(11, 26), at(-11, 26)}, engine::Color::FromRgba8(0xF6D8B0FF)},
      {"PencilLead", {at(0, 0), at(4, 9), at(-4, 9)}, palette::kInk},
  };
  // The order rises from 120 to 123, so the lead, listed last, is painted over the wood it
  // overlaps.
  int order = 120;
  for (const auto& part : parts) Paint(pointer.CreateChild(part.name), engine::Sprite::Polygon(part.points), part.color, order++, 0.1f);
}

MenuCarControl& AddCar(Object& demo) {
  const CarDesign& design = CarDesigns().front();
  Object& car = demo.CreateChild("MenuCar");
  const float lowest = std::min(design.backWheel.y, design.frontWheel.y) - design.wheels.radius;
  // Lifts the car until the bottom of its lowest wheel is at y = 0. If the design has that bottom
  // at -0.8, the lift is 0.8 * 1.5 = 1.2 world units, divided by kLayoutUnit because the parent's
  // scale multiplies it back.
  car.transform().SetLocalPosition({-100.0f, -lowest * kCarScale / kLayoutUnit, 0.0f});
  car.transform().SetLocalScale(Vec3(kCarScale / kLayoutUnit));
  DrawBody(car, design);
  AddDriverFigure(car, design.driver);
  RotateSample* turning[2] = {};
  const std::pair<const char*, Vec2> wheels[] = {{"Wheel1", design.backWheel}, {"Wheel2", design.frontWheel}};
  for (int i = 0; i < 2; ++i) {
    Object& wheel = car.CreateChild(wheels[i].first);
    wheel.transform().SetLocalPosition({wheels[i].second.x, wheels[i].second.y, 0.0f});
    DrawWheel(wheel, design.wheels);
    turning[i] = &wheel.AddComponent<RotateSample>();
    turning[i]->rotation = {0.0f, 0.0f, -kWheelTurn};  // clockwise: rolling to the right
    turning[i]->forwardRotate = true;
  }
  Object& dust = car.CreateChild("Dust");
  // Each puff is smaller, further back and higher than the last: radii 0.32, 0.26 and 0.20, at
  // 0.9, 1.45 and 2.0 behind the back wheel.
  for (int puff = 0; puff < 3; ++puff) {
    Object& cloud = dust.CreateChild("Puff" + std::to_string(puff + 1));
    cloud.transform().SetLocalPosition({design.backWheel.x - 0.9f - 0.55f * puff, lowest + 0.3f + 0.15f * puff, 0.0f});
    Paint(cloud, engine::Sprite::Circle(0.32f - 0.06f * puff), kDust, 97, 0.0f);
  }
  auto& control = car.AddComponent<MenuCarControl>();
  control.particles = dust;
  control.wheel1 = *turning[0];
  control.wheel2 = *turning[1];
  return control;
}

}  // namespace

void AddMenuDemo(engine::Scene& scene) {
  Object& demo = scene.CreateObject("MenuDemo");
  demo.transform().SetPosition({-540.0f * kLayoutUnit, kGroundHeight, 0.0f});
  demo.transform().SetLocalScale(Vec3(kLayoutUnit, kLayoutUnit, 1.0f));
  // The outer ends reach 60 past either side of the 1080 wide layout.
  AddGround(demo, "GroundLeft", -60.0f, kGapStart);
  AddGround(demo, "GroundRight", kGapEnd, 1140.0f);

  Object& line = demo.CreateChild("DrawnLine");
  line.transform().SetLocalPosition({kLineStart, 0.0f, 0.0f});
  // The polygon begins at x = 0, so stretching it along x moves only its right end. At the start
  // scale of 0.5 it is 10 long; to reach from 560 to 940 it needs a scale of 19.
  Paint(line, engine::Sprite::Polygon(Box(0, 0, kLineBase, kLineThickness)), palette::kInk, 50, 0.0f);
  Object& pointer = demo.CreateChild("Pencil");
  AddPencil(pointer);

  MenuCarControl& car = AddCar(demo);
  auto& animation = demo.AddComponent<DrawLineAnim>();
  animation.pointer = pointer;
  animation.barObject = line;
  animation.carControl = car;
  animation.startScale = {0.5f, 1.0f, 1.0f};
  animation.startPosition = {kLineStart + 20.0f, kLineThickness, 0.0f};
  animation.endPosition = {kGapEnd + 40.0f, kLineThickness, 0.0f};
}

}  // namespace game::content
