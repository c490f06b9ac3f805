/*
 * Turns a CarDesign into sprites: the shell goes on the car object and the tyre on the wheel
 * object, while the smaller shapes become children placed by Drawing. Depth comes from the
 * car_order numbers, so the driver's figure, added by a separate call, still lands between the
 * window glass and the panel that covers its lower half. The steering wheel is placed from the
 * driver's seat and scale, so DrawBody and AddDriverFigure have to be given the same driver
 * design.
 */
#include "content/cars/car_drawing.h"

#include <cmath>
#include <string>
#include <utility>

#include "content/cars/car_shapes.h"
#include "content/cars/figure_drawing.h"
#include "engine/render/sprite.h"
#include "content/cars/car_paint.h"
#include "engine/render/sprite_renderer.h"
#include "game/vehicles/figure_pose.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

constexpr float kBodyOutline = 0.06f;  ///< world units: about two pixels on a phone
constexpr float kDetailOutline = 0.045f;

Sprite SpriteOf(const PartShape& shape) {
  switch (shape.kind) {
    case PartShape::Kind::Polygon: return Sprite::Polygon(shape.points);
    case PartShape::Kind::Circle: return Sprite::Circle(shape.radius);
    case PartShape::Kind::RoundedRect: return Sprite::RoundedRect(shape.size, shape.radius);
  }
  return {};
}

/// A new child of `parent` at `at` drawing `sprite`.
Object& Drawing(Object& parent, std::string name, Vec2 at, Sprite sprite, Color color, int order, float outline) {
  Object& object = parent.CreateChild(std::move(name));
  object.transform().SetLocalPosition(Vec3(at, 0.0f));
  Paint(object, std::move(sprite), color, order, outline);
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

// Parts of one layer all get the same sorting order; within it they are created in the order the
// design lists them.
void DrawParts(Object& bodywork, const CarDesign& design, PartLayer layer) {
  for (const CarPart& part : design.parts) {
    if (part.layer != layer) continue;
    Drawing(bodywork, part.name, part.at, SpriteOf(part.shape), part.color, OrderOf(layer),
            part.outlined ? kDetailOutline : 0.0f);
  }
}

}  // namespace

void DrawBody(Object& car, const CarDesign& design) {
  // An empty shell falls back to the outline. The panel further down is cut from the same polygon,
  // so its edges match the body it covers.
  const std::vector<Vec2>& shell = design.shell.empty() ? design.outline : design.shell;
  Paint(car, Sprite::Polygon(shell), design.bodyColor, car_order::kShell, kBodyOutline);

  // The details share this parent so that one handle, found by its name in car_prefabs.cpp, covers
  // them all.
  Object& bodywork = car.CreateChild("Bodywork");
  DrawParts(bodywork, design, PartLayer::Behind);
  DrawParts(bodywork, design, PartLayer::UnderDriver);
  // The column in front of the driver's hands, in the figure's own proportions.
  const DriverDesign& driver = design.driver;
  // For the jeep, with its seat at {-0.35, 0.3} and a scale of 0.9, the column starts at {0.1,
  // 0.57} and the rim ends at {0.01, 0.822}.
  const Vec2 column = driver.seat + driver.scale * Vec2(0.5f, 0.3f);
  const Vec2 rim = driver.seat + driver.scale * Vec2(0.4f, 0.58f);
  Drawing(bodywork, "SteeringWheel", {0.0f, 0.0f}, Sprite::Polygon(Bar(column, rim, 0.07f * driver.scale)), palette::kInk,
          car_order::kUnderDriver, 0.0f);
  // The driver sits behind this: the shell drawn again below the belt line.
  Drawing(bodywork, "Panel", {0.0f, 0.0f}, Sprite::Polygon(ClipBelow(shell, design.beltLine)), design.bodyColor,
          car_order::kPanel, kBodyOutline);
  DrawParts(bodywork, design, PartLayer::OverDriver);
}

Object& AddDriverFigure(Object& car, const DriverDesign& design) {
  Object& driver = car.CreateChild("Driver");
  driver.transform().SetLocalPosition(Vec3(design.seat, 0.0f));
  driver.transform().SetLocalScale(Vec3(design.scale, design.scale, 1.0f));
  DrawFigure(driver, {.shirt = design.shirt,
                      .hair = design.hair,
                      .armRest = 96.0f,  // the hands on the rim (see DrawBody)
                      .legRest = 90.0f,
                      .order = car_order::kDriver,
                      .outline = kDetailOutline});
  // The FigurePose has to be on the driver by now, so this must follow DrawFigure.
  driver.GetComponent<game::FigurePose>()->hop = 0.25f;  // seated: a bounce, not a jump
  return driver;
}

void DrawWheel(Object& wheel, const WheelDesign& design) {
  Paint(wheel, Sprite::Circle(design.radius), design.tyre, car_order::kWheel, kBodyOutline);
  const float rim = design.radius * 0.58f;
  Drawing(wheel, "Rim", {0.0f, 0.0f}, Sprite::Circle(rim), design.rim, car_order::kWheel + 1, kDetailOutline);
  for (int i = 0; i < 3; ++i) {
    // The spokes point at 90, 210 and 330 degrees and stop short of the rim's edge: a 0.5 wheel
    // has a 0.29 rim and spokes about 0.267 long.
    const float angle = glm::radians(90.0f + 120.0f * static_cast<float>(i));
    const Vec2 tip = rim * 0.92f * Vec2(std::cos(angle), std::sin(angle));
    Drawing(wheel, "Spoke", {0.0f, 0.0f}, Sprite::Polygon(Bar({0.0f, 0.0f}, tip, rim * 0.3f)), palette::kInk.WithAlpha(0.55f),
            car_order::kWheel + 2, 0.0f);
  }
  Drawing(wheel, "Cap", {0.0f, 0.0f}, Sprite::Circle(rim * 0.32f), design.tyre, car_order::kWheel + 3, kDetailOutline);
}

}  // namespace game::content
