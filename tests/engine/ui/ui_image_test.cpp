/*
 * Draws one UiImage into a software target and samples pixels to check filling, fading, corners,
 * sprites and repeated drawing. The fixture centres a red square on a white background, and tests
 * look at points given as fractions of that square. Because each draw clears the target first, a
 * sampled pixel shows the latest draw alone. The last test compares whole blocks of pixels between
 * the first and later draws of the same panel.
 */
#include "engine/ui/ui_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::SoftwareTarget;
using testing::UiWorld;

// Equals the colour Draw clears to, so it marks a point where the image drew nothing.
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

// A red 800x800-unit square in the middle of the screen: pixels (14,56)-(94,136).
class UiImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Load([this](Scene& scene) {
      Object& object = UiWorld::MakeElement(UiWorld::MakeCanvas(scene), "Square", {0, 0}, {800, 800});
      image = &object.AddComponent<UiImage>();
      image->color = {1, 0, 0, 1};
    });
  }
  void Draw() {
    target.painter().Clear({1, 1, 1, 1});
    DrawUi(ui.engine.world(), target.painter());
  }
  // Fractions count from the bottom-left, as y grows upwards. (0.1, 0.5) becomes 14 + 8 = 22 and
  // 56 + 40 = 96; a fraction of 1 would land just past the square.
  Rgba8 At(Vec2 fraction) const {
    return target.ScreenPixel(static_cast<int>(14 + 80 * fraction.x), static_cast<int>(56 + 80 * fraction.y));
  }

  UiWorld ui;
  SoftwareTarget target{UiWorld::kWidth, UiWorld::kHeight};
  UiImage* image = nullptr;
};

// Sample points keep clear of the fill's edge: a 0.3 fill from the left ends at pixel 14 + 24 =
// 38, between the samples at 22 and 54. The whole method ignores the amount, so its 0.3 still
// fills everything. Three quarters anticlockwise leave just the top-right corner empty.
TEST_F(UiImageTest, FillsAsMuchOfItsRectAsItsFillAmountSays) {
  struct Case {
    const char* name;
    UiImage::FillMethod method;
    bool fromEnd;
    float amount;
    std::vector<Vec2> filled, empty;  ///< points as fractions of the square
  };
  using M = UiImage::FillMethod;
  const std::vector<Case> cases = {
      {"whole", M::Whole, false, 0.3f, {{0.1f, 0.1f}, {0.9f, 0.9f}}, {}},
      {"left third", M::Horizontal, false, 0.3f, {{0.1f, 0.5f}}, {{0.5f, 0.5f}, {0.9f, 0.5f}}},
      {"right third", M::Horizontal, true, 0.3f, {{0.9f, 0.5f}}, {{0.1f, 0.5f}, {0.5f, 0.5f}}},
      {"bottom half", M::Vertical, false, 0.5f, {{0.5f, 0.2f}}, {{0.5f, 0.8f}}},
      {"top half", M::Vertical, true, 0.5f, {{0.5f, 0.8f}}, {{0.5f, 0.2f}}},
      {"nothing", M::Horizontal, false, 0.0f, {}, {{0.1f, 0.5f}, {0.9f, 0.5f}}},
      // Clockwise from twelve o'clock: a quarter is the top-right corner.
      {"radial quarter", M::Radial360, false, 0.25f, {{0.9f, 0.9f}, {0.6f, 0.9f}}, {{0.1f, 0.9f}, {0.9f, 0.1f}}},
      {"radial half", M::Radial360, false, 0.5f, {{0.9f, 0.9f}, {0.9f, 0.1f}}, {{0.1f, 0.9f}, {0.1f, 0.1f}}},
      {"radial three quarters anticlockwise", M::Radial360, true, 0.75f,
       {{0.1f, 0.9f}, {0.1f, 0.1f}, {0.9f, 0.1f}}, {{0.9f, 0.9f}}},
  };
  // The same image serves all the cases, so each one sets all three fill fields and inherits
  // nothing.
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillFromEnd = c.fromEnd;
    image->fillAmount = c.amount;
    Draw();
    for (Vec2 p : c.filled) EXPECT_EQ(At(p), kRed) << c.name << " at " << p.x << "," << p.y;
    for (Vec2 p : c.empty) EXPECT_EQ(At(p), kWhite) << c.name << " at " << p.x << "," << p.y;
  }
}

TEST_F(UiImageTest, ACanvasGroupFadesItAndRoundedCornersStayEmpty) {
  image->cornerRadius = 200;  // 20 pixels
  image->gameObject().parent()->AddComponent<CanvasGroup>().alpha = 0.5f;
  Draw();
  const Rgba8 centre = At({0.5f, 0.5f});
  // Red cannot show the fade, since both the square and the background have 255 there. Green goes
  // from 0 to about 0.5 * 255 = 127.5, hence the tolerance.
  EXPECT_EQ(centre.r, 255);
  EXPECT_NEAR(centre.g, 128, 2) << "half red over white";
  EXPECT_EQ(At({0.01f, 0.01f}), kWhite) << "the rounded corner is cut away";
}

TEST_F(UiImageTest, APictureIsTintedByTheColourAndKeepsItsAspectWhenAsked) {
  // A 20x10 picture in the 80x80-pixel square is fitted to 80x40, leaving 20 pixels above and
  // below; samples at 0.1 and 0.9 fall in those bands. Its white pixels take on the tint
  // unchanged.
  image->sprite = std::make_shared<Texture>(Image(20, 10, Rgba8{255, 255, 255, 255}));
  image->color = {0, 1, 0, 1};
  image->preserveAspect = true;
  Draw();
  EXPECT_EQ(At({0.5f, 0.5f}), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(At({0.5f, 0.1f}), kWhite) << "a wide picture leaves bands above and below";
  EXPECT_EQ(At({0.5f, 0.9f}), kWhite);
}

TEST_F(UiImageTest, APanelDrawnAgainLooksAsItDidTheFirstTime) {
  // The first draw fills the panel directly; later ones copy a picture of it.
  struct Case {
    const char* name;
    Color color;
    UiImage::FillMethod method;
    float amount;
  };
  using M = UiImage::FillMethod;
  const Case cases[] = {
      {"opaque", {0.9f, 0.5f, 0.2f, 1.0f}, M::Whole, 1.0f},
      {"translucent", {0.2f, 0.5f, 0.9f, 0.6f}, M::Whole, 1.0f},
      {"left half shown", {0.3f, 0.8f, 0.4f, 1.0f}, M::Horizontal, 0.5f},
  };
  // Takes rows 40 to 151 over the full width, which leaves 16 rows around the square, so stray
  // pixels just outside it are compared as well. The scan order is fixed, so equal indices mean
  // the same pixel.
  const auto screen = [this] {
    std::vector<Rgba8> pixels;
    for (int y = 40; y < 152; ++y) {
      for (int x = 0; x < UiWorld::kWidth; ++x) pixels.push_back(target.ScreenPixel(x, y));
    }
    return pixels;
  };
  image->cornerRadius = 150;
  image->outlineColor = {0.1f, 0.1f, 0.2f, 1.0f};
  image->outlineWidth = 30;
  for (const Case& c : cases) {
    image->color = c.color;
    image->fillMethod = c.method;
    image->fillAmount = c.amount;
    // The first draw since the colour changed, so there is no picture of this look to copy yet.
    Draw();
    const std::vector<Rgba8> first = screen();
    for (int again = 0; again < 3; ++again) Draw();
    const std::vector<Rgba8> later = screen();
    // Keeps the largest difference of any colour channel. Up to 3 of 255 is allowed for rounding
    // on the way through the stored picture, which the translucent case in particular may need.
    int worst = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
      worst = std::max({worst, std::abs(first[i].r - later[i].r), std::abs(first[i].g - later[i].g),
                        std::abs(first[i].b - later[i].b)});
    }
    EXPECT_LE(worst, 3) << c.name << ": a channel of some pixel differs by " << worst;
  }
}

}  // namespace
}  // namespace engine
