#include "content/scenes/item_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/cars/car_design.h"
#include "content/scenes/backgrounds.h"
#include "content/scenes/pictures.h"
#include "engine/render/painter.h"
#include "game/drawing/m_line.h"
#include "game/state/palette.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Painter;
using engine::Vec2;

constexpr Vec2 kItemPixels{320, 220};

/// The car on its wheels, fitted into the item picture: the body over the tyres, each with its rim.
ItemPicture CarPicture(const CarDesign& car) {
  const auto& body = car.shell.empty() ? car.outline : car.shell;
  const float r = car.wheels.radius;
  Vec2 low = glm::min(car.backWheel, car.frontWheel) - Vec2(r), high = glm::max(car.backWheel, car.frontWheel) + Vec2(r);
  for (const Vec2& point : body) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  constexpr float kMargin = 16.0f;
  const Vec2 span = high - low;
  const float scale = std::min((kItemPixels.x - 2 * kMargin) / span.x, (kItemPixels.y - 2 * kMargin) / span.y);
  const Vec2 offset = (kItemPixels - span * scale) * 0.5f;
  // Car units point up, picture pixels down.
  const auto toPixels = [=](Vec2 point) { return Vec2(offset.x + (point.x - low.x) * scale, offset.y + (high.y - point.y) * scale); };
  std::vector<Vec2> shape;
  for (const Vec2& point : body) shape.push_back(toPixels(point));
  const std::array<Vec2, 2> wheels{toPixels(car.backWheel), toPixels(car.frontWheel)};
  return PaintPicture(kItemPixels, [shape, wheels, tyre = r * scale, bodyColor = car.bodyColor,
                                    rim = car.wheels.rim](Painter& p) {
    p.FillPolygon(shape, bodyColor);
    p.StrokePolyline(shape, 8, palette::kInk, true);
    for (const Vec2& centre : wheels) {
      p.FillCircle(centre, tyre, palette::kInk);
      p.FillCircle(centre, tyre * 0.5f, rim);
    }
  });
}

/// A hand-drawn looking stroke in the skin's colour, edged in ink, with round ends as the drawn
/// line has them.
ItemPicture LinePicture(Color ink) {
  return PaintPicture(kItemPixels, [ink](Painter& p) {
    std::vector<Vec2> stroke;
    for (float x = 40; x <= 280; x += 6) {
      stroke.push_back({x, 110 - 52 * std::sin((0.25f + 1.5f * (x - 40) / 240) * engine::kPi)});
    }
    auto draw = [&](float width, Color colour) {
      p.StrokePolyline(stroke, width, colour);
      for (Vec2 end : {stroke.front(), stroke.back()}) p.FillCircle(end, width * 0.5f, colour);
    };
    draw(36, palette::kInk);
    draw(24, ink);
  });
}

std::shared_ptr<UnlockItemsData> PaintCatalogue() {
  auto items = std::make_shared<UnlockItemsData>();
  for (const CarDesign& car : CarDesigns()) {
    // The same picture wherever the car is won or bought, so a player knows it again.
    items->carSprites.push_back(CarPicture(car));
    items->carSpritesShop.push_back(items->carSprites.back());
  }
  for (int page = 0; page < BackgroundPageCount(); ++page) items->pageSprites.push_back(PagePicture(page, kItemPixels));
  for (const Color& colour : MLine().colors) items->lineSprites.push_back(LinePicture(colour));
  items->pageSpritesShop = items->pageSprites;
  items->lineSpritesShop = items->lineSprites;
  items->Loaded();
  return items;
}

}  // namespace

std::shared_ptr<UnlockItemsData> UnlockCatalogue() {
  static const std::shared_ptr<UnlockItemsData> catalogue = PaintCatalogue();
  return catalogue;
}

}  // namespace game::content
