/*
 * Lays out the sheet's scene as a grid of cells, filled row by row from the top left. The spot
 * function is the one source of positions: each spot is the top of a ground strip, with the strip
 * hung below it and the car's wheels resting on it. The camera shows exactly the sheet's height.
 */
#include "content/cars/car_sheet.h"

#include <algorithm>

#include "content/cars/car_design.h"
#include "content/cars/car_prefabs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace game::content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kColumns = 3;
constexpr float kCellWidth = kCarSheetWidth / kColumns;
constexpr float kCellHeight = kCarSheetHeight / 2.0f;
constexpr Vec2 kStripSize{5.4f, 0.5f};

}  // namespace

Vec2 CarSheetSpot(int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  // Cells are 6 by 4.5 units. Index 0 gives (-6, 0.95) and index 4, the middle of the lower row,
  // gives (0, -3.55).
  return {(static_cast<float>(column) - 1.0f) * kCellWidth, (0.5f - static_cast<float>(row)) * kCellHeight - 1.3f};
}

void BuildCarSheet(engine::Scene& scene) {
  engine::Object& view = scene.CreateObject("Main Camera");
  view.SetTag("MainCamera");
  view.transform().SetPosition(Vec3(0.0f, 0.0f, -10.0f));
  auto& camera = view.AddComponent<engine::Camera>();
  camera.orthographicSize = kCarSheetHeight / 2.0f;
  camera.backgroundColor = engine::Color::FromRgba8(0xDDEFF7FF);

  const auto& designs = CarDesigns();
  for (int i = 0; i < static_cast<int>(designs.size()); ++i) {
    const CarDesign& design = designs[static_cast<std::size_t>(i)];
    const Vec2 spot = CarSheetSpot(i);
    engine::Object& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition(Vec3(spot.x, spot.y - kStripSize.y / 2.0f, 0.0f));
    auto& strip = ground.AddComponent<engine::SpriteRenderer>();
    strip.sprite = engine::Sprite::RoundedRect(kStripSize, 0.12f);
    strip.color = engine::Color::FromRgba8(0xE9D5AEFF);
    strip.outlineWidth = 0.05f;

    // The lower wheel's bottom edge relative to the car's root. If it is -1.1, the root goes 1.1
    // above the strip and the tyre just touches it.
    const float lowest = std::min(design.backWheel.y, design.frontWheel.y) - design.wheels.radius;
    scene.Instantiate(CarBodyPrefab(design), Vec3(spot.x, spot.y - lowest, 0.0f));
  }
}

}  // namespace game::content
