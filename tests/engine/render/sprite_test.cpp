/*
 * Checks the geometry of sprites through their bounds, what makes two sprites equal, and how they
 * land on a 64 x 64 target. Sprite space has y up and the target has y down, so a drawing map has
 * to flip y, while DrawInRect keeps the top up by itself.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "painter_fixture.h"

namespace engine {
namespace {

using testing::PainterTest;

TEST(SpriteTest, BoundsFollowShapeAndPivot) {
  struct Case {
    const char* what;
    Sprite sprite;
    Vec2 min, max;
  };
  // A corner radius of 9 on a 4 x 2 rect must not widen its bounds, and a polygon keeps its points
  // where they are given. The pictures measure 200 / 100 by 100 / 100 units, and the pivot is the
  // point that lands on the origin.
  const Case cases[] = {
      {"circle", Sprite::Circle(2), {-2, -2}, {2, 2}},
      {"rounded rect", Sprite::RoundedRect({4, 2}, 9), {-2, -1}, {2, 1}},
      {"polygon", Sprite::Polygon({{1, 1}, {3, 1}, {1, 5}}), {1, 1}, {3, 5}},
      {"picture, bottom-left pivot", Sprite::FromImage(Image(200, 100), 100, {0, 0}), {0, 0}, {2, 1}},
      {"picture, centred", Sprite::FromImage(Image(200, 100), 100), {-1, -0.5f}, {1, 0.5f}},
      {"none", Sprite(), {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sprite.boundsMin(), c.min) << c.what;
    EXPECT_EQ(c.sprite.boundsMax(), c.max) << c.what;
  }
}

TEST(SpriteTest, CopiesShareOnePicture) {
  const Sprite a = Sprite::Circle(1);
  const Sprite copy = a;
  EXPECT_EQ(copy, a);
  // Equality asks whether two sprites share a picture, not whether they look alike.
  EXPECT_FALSE(Sprite::Circle(1) == a) << "an equal shape is still another picture";
}

TEST_F(PainterTest, SpriteDrawnInARectFillsItWithTheTopUp) {
  Image picture(1, 2);
  picture.Set(0, 0, kRedPx);
  picture.Set(0, 1, {0, 0, 255, 255});
  Sprite::FromImage(picture).DrawInRect(*painter_, {16, 0, 32, 64}, kWhite);
  EXPECT_EQ(Pixel(32, 10), kRedPx);
  EXPECT_EQ(Pixel(32, 54), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(8, 32), kWhitePx) << "outside the rect";

  // Wipes the picture drawn above, which would otherwise still cover the centre.
  painter_->Clear(kWhite);
  Sprite::Circle(5).DrawInRect(*painter_, {0, 0, 64, 64}, kRed);
  EXPECT_EQ(Pixel(32, 32), kRedPx);
  EXPECT_EQ(Pixel(4, 4), kWhitePx) << "the disc leaves the rect's corners";
}

TEST_F(PainterTest, OutlineStrokesTheShapeEdge) {
  Affine2 map;
  map.origin = {32, 32};
  map.yAxis = {0, -1};
  Sprite::RoundedRect({40, 40}, 0).Draw(*painter_, map, kWhite, 4.0f, kRed);
  // The 40-pixel square centred on 32 begins at row 12, where the stroke must show.
  EXPECT_EQ(Pixel(32, 12), kRedPx) << "top edge";
  EXPECT_EQ(Pixel(32, 32), kWhitePx) << "inside keeps the fill";
}

}  // namespace
}  // namespace engine
