#include "content/scenes/item_pictures.h"

#include <array>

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
using engine::Rect;
using engine::Vec2;

constexpr Vec2 kItemPixels{320, 220};

ItemPicture CarPicture(const CarDesign& car) {
  const auto& body = car.shell.empty() ? car.outline : car.shell;
  return Picture(engine::Sprite::Polygon(body), car.bodyColor, palette::kInk, kItemPixels);
}


ItemPicture LinePicture(Color ink) {
  return PaintPicture(kItemPixels, [ink](Painter& p) {
    const std::array<Vec2, 5> stroke{{{30, 160}, {100, 70}, {170, 150}, {240, 60}, {290, 110}}};
    p.StrokePolyline(stroke, 34, palette::kInk);
    p.StrokePolyline(stroke, 24, ink);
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
