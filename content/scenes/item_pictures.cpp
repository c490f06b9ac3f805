#include "content/scenes/item_pictures.h"

#include <array>

#include "content/cars/car_design.h"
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
const Color kSun = Color::FromRgba8(0xFFD23FFF);
const std::array<Color, 4> kPageSkies{Color::FromRgba8(0xDCEFF5FF), Color::FromRgba8(0xFDE2C8FF),
                                      Color::FromRgba8(0xE6DDF7FF), Color::FromRgba8(0xD9F2E0FF)};

ItemPicture CarPicture(const CarDesign& car) {
  const auto& body = car.shell.empty() ? car.outline : car.shell;
  return Picture(engine::Sprite::Polygon(body), car.bodyColor, palette::kInk, kItemPixels);
}

ItemPicture PagePicture(Color sky) {
  return PaintPicture(kItemPixels, [sky](Painter& p) {
    const Rect page{8, 8, kItemPixels.x - 16, kItemPixels.y - 16};
    p.FillRoundedRect(page, 24, sky);
    p.FillCircle({240, 70}, 34, kSun);
    p.FillRoundedRect({20, 150, 280, 54}, 27, Color::FromRgba8(0x8FBF6AFF));
    p.StrokeRoundedRect(page, 24, 8, palette::kInk);
  });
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
  for (const Color& sky : kPageSkies) items->pageSprites.push_back(PagePicture(sky));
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
