// A sprite drawn the same way again comes from its picture: it must look like the shape filled or
// the image stretched directly, in its colours and at its place, also after a clip and for a changed look.

#include "engine/render/sprite_rasters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "painter_fixture.h"

namespace engine {
namespace {

using testing::PainterTest;

struct RasterCase {
  const char* name;
  Sprite sprite;
  float outlineWidth;
  Color tint;
  Vec2 secondOrigin;  ///< where the repeated draws land
  Vec2 firstOrigin{30, 30};  ///< where the picture is made
};
void PrintTo(const RasterCase& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class SpriteRastersTest : public PainterTest, public ::testing::WithParamInterface<RasterCase> {
 protected:
  /// Every pixel of the target.
  std::vector<Rgba8> Pixels() const {
    std::vector<Rgba8> pixels;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }
  /// The sprite drawn on a fresh white target `times` times at `origin`.
  std::vector<Rgba8> Drawn(const Sprite& sprite, Vec2 origin, int times) {
    const RasterCase& c = GetParam();
    Affine2 map;
    map.xAxis = {6, 0};
    map.yAxis = {0, -6};  // y up in the sprite, down on the target
    map.origin = origin;
    for (int i = 0; i < times; ++i) {
      painter_->Clear(kWhite);
      sprite.Draw(*painter_, map, c.tint, c.outlineWidth, {0.1f, 0.1f, 0.6f, 1.0f});
    }
    return Pixels();
  }
};

TEST_P(SpriteRastersTest, ARepeatedDrawLooksLikeTheDirectFill) {
  const RasterCase& c = GetParam();
  // Another sprite of the same shape draws directly: it has never been drawn before.
  const std::vector<Rgba8> direct = Drawn(c.sprite, c.secondOrigin, 1);
  Drawn(c.sprite, c.firstOrigin, 1);
  const std::vector<Rgba8> fromPicture = Drawn(c.sprite, c.secondOrigin, 3);
  int worst = 0;
  for (std::size_t i = 0; i < direct.size(); ++i) {
    for (const auto& [a, b] : {std::pair{direct[i].r, fromPicture[i].r}, std::pair{direct[i].g, fromPicture[i].g},
                               std::pair{direct[i].b, fromPicture[i].b}}) {
      worst = std::max(worst, std::abs(int{a} - int{b}));
    }
  }
  EXPECT_LE(worst, 3) << "a channel of some pixel differs by " << worst;
}

const Sprite kDisc = Sprite::Circle(3);
const Sprite kCard = Sprite::RoundedRect({7, 5}, 1.5f);
const Sprite kBigCard = Sprite::RoundedRect({12, 12}, 2);  // bigger than the target: mostly opaque middle
const Sprite kArrow = Sprite::Polygon({{-3, -2}, {3, 0}, {-3, 2}, {-1, 0}});

/// A 6x4 picture: opaque stripes and a half-transparent column at each side.
Sprite StripedPicture() {
  Image image(6, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool edge = x == 0 || x == 5;
      image.Set(x, y, {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(200 - 50 * y), 90,
                       static_cast<std::uint8_t>(edge ? 128 : 255)});
    }
  }
  return Sprite::FromImage(image, 1.0f);
}
const Sprite kPicture = StripedPicture();

INSTANTIATE_TEST_SUITE_P(
    Shapes, SpriteRastersTest,
    ::testing::Values(RasterCase{"DiscInPlace", kDisc, 0.0f, {0.9f, 0.4f, 0.1f, 1.0f}, {30, 30}},
                      RasterCase{"OutlinedCardMoved", kCard, 2.0f, {0.2f, 0.8f, 0.3f, 1.0f}, {25, 36}},
                      RasterCase{"TranslucentArrowMoved", kArrow, 1.5f, {0.8f, 0.1f, 0.5f, 0.5f}, {40, 20}},
                      RasterCase{"BigOutlinedCardMoved", kBigCard, 2.0f, {0.9f, 0.8f, 0.3f, 1.0f}, {38, 41}},
                      // Staying put between pixels, the copies are exact there too.
                      RasterCase{"OutlinedCardBetweenPixels", kCard, 2.0f, {0.2f, 0.8f, 0.3f, 1.0f}, {38.4f, 41.7f}, {38.4f, 41.7f}},
                      RasterCase{"PictureMoved", kPicture, 0.0f, {1, 1, 1, 1}, {33, 28}},
                      RasterCase{"FadedPictureBetweenPixels", kPicture, 0.0f, {1, 1, 1, 0.6f}, {27.5f, 30.25f}, {27.5f, 30.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, APictureOfASpriteKeepsToTheClipAndFollowsAChangedLook) {
  const Sprite disc = Sprite::Circle(4);
  Affine2 map;
  map.xAxis = {6, 0};
  map.yAxis = {0, -6};
  map.origin = {32, 32};
  for (int i = 0; i < 3; ++i) disc.Draw(*painter_, map, kRed);
  painter_->Clear(kWhite);
  painter_->PushClip({0, 0, 32, 64});
  disc.Draw(*painter_, map, kRed);
  painter_->PopClip();
  EXPECT_EQ(Pixel(28, 32), kRedPx) << "inside the clip";
  EXPECT_EQ(Pixel(36, 32), kWhitePx) << "outside the clip";

  painter_->Clear(kWhite);
  disc.Draw(*painter_, map, {0, 0, 1, 1});
  EXPECT_EQ(Pixel(32, 32), (Rgba8{0, 0, 255, 255})) << "another colour is another look";
}

}  // namespace
}  // namespace engine
