#include "content/scenes/item_pictures.h"

#include <cmath>
#include <vector>

#include "content/cars/car_design.h"
#include "content/scenes/backgrounds.h"
#include "content/scenes/pictures.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "game/drawing/m_line.h"
#include "game/state/palette.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Painter;
using engine::Vec2;

constexpr Vec2 kItemPixels{320, 220};

ItemPicture CarPicture(const CarDesign& car) {
  const auto& body = car.shell.empty() ? car.outline : car.shell;
  return Picture(engine::Sprite::Polygon(body), car.bodyColor, palette::kInk, kItemPixels);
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
  for (const CarDesign& car : CarDesigns()) items->carSprites.push_back(CarPicture(car));
  for (int page = 0; page < BackgroundPageCount(); ++page) items->pageSprites.push_back(PagePicture(page, kItemPixels));
  for (const Color& colour : MLine().colors) items->lineSprites.push_back(LinePicture(colour));
  items->carSpritesShop = items->carSprites;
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
