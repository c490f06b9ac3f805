/*
 * Draws shapes, textures and strokes on the fixture's 64 by 64 white surface and reads pixels back
 * to see what was covered and how often. Half-transparent red over white is the main probe: one
 * blend leaves green near 128, a second would leave about 64. Clearing to white between drawings
 * keeps one from showing in the next. The last two tests cover Image itself, its PNG round trip
 * and its errors.
 */
#include "engine/render/painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "painter_fixture.h"

namespace engine {
namespace {

using testing::PainterTest;

TEST_F(PainterTest, ConcavePolygonFillsItsArmsButNotItsNotch) {
  // A "U": the notch between the arms must stay empty whichever way the outline winds.
  std::vector<Vec2> u = {{8, 8}, {24, 8}, {24, 40}, {40, 40}, {40, 8}, {56, 8}, {56, 56}, {8, 56}};
  for (bool reversed : {false, true}) {
    painter_->Clear(kWhite);
    // Reversing the points keeps the shape and flips only the winding.
    if (reversed) std::reverse(u.begin(), u.end());
    painter_->FillPolygon(u, kRed);
    EXPECT_EQ(Pixel(16, 30), kRedPx) << "left arm, reversed=" << reversed;
    EXPECT_EQ(Pixel(48, 30), kRedPx) << "right arm";
    EXPECT_EQ(Pixel(32, 48), kRedPx) << "base";
    EXPECT_EQ(Pixel(32, 20), kWhitePx) << "notch";
    EXPECT_EQ(Pixel(2, 2), kWhitePx) << "outside";
  }
}

TEST_F(PainterTest, CircleAndRoundedRectCoverTheirInsideOnly) {
  painter_->FillCircle({32, 32}, 20, kRed);
  EXPECT_EQ(Pixel(32, 32), kRedPx);
  // The circle's top is at y 12, so this pixel lies just inside it.
  EXPECT_EQ(Pixel(32, 14), kRedPx);
  EXPECT_EQ(Pixel(10, 10), kWhitePx) << "corner of the bounding box";

  painter_->Clear(kWhite);
  painter_->FillRoundedRect({8, 8, 48, 48}, 16, kRed);
  EXPECT_EQ(Pixel(32, 32), kRedPx);
  EXPECT_EQ(Pixel(32, 9), kRedPx) << "straight top edge";
  // The corner's arc is centred on (24, 24) with radius 16, and this pixel is about 20 away.
  EXPECT_EQ(Pixel(9, 9), kWhitePx) << "rounded-off corner";
}

TEST_F(PainterTest, SlantedEdgesBlendSoftlyIntoTheBackground) {
  const Vec2 triangle[] = {{8, 8}, {56, 8}, {8, 56}};  // the slant crosses row 20 at x 43.5
  painter_->FillPolygon(triangle, kRed);
  EXPECT_EQ(Pixel(40, 20), kRedPx);
  EXPECT_EQ(Pixel(47, 20), kWhitePx);
  bool softened = false;
  // The exact pixel that softens is left open; only the stretch between the solid red and the
  // plain white samples is searched.
  for (int x = 41; x <= 46; ++x) softened = softened || (Pixel(x, 20).g > 0 && Pixel(x, 20).g < 255);
  EXPECT_TRUE(softened) << "some pixel on the slant mixes red and white";
}

TEST_F(PainterTest, TranslucentFillBlendsOverWhatIsThere) {
  painter_->FillCircle({32, 32}, 20, kRed.WithAlpha(0.5f));
  const Rgba8 p = Pixel(32, 32);
  EXPECT_NEAR(p.r, 255, 2);
  EXPECT_NEAR(p.g, 128, 2);
}

TEST_F(PainterTest, ContoursUniteWhenTurningAlikeAndCutHolesWhenOpposite) {
  const std::vector<Vec2> outer = {{8, 8}, {40, 8}, {40, 40}, {8, 40}};
  const std::vector<Vec2> sameTurn = {{24, 24}, {56, 24}, {56, 56}, {24, 56}};
  const std::vector<Vec2> oppositeTurn = {{16, 16}, {16, 32}, {32, 32}, {32, 16}};
  struct Case {
    const char* what;
    const std::vector<Vec2>& second;
    Rgba8 overlap;  // at (28, 28)
  };
  // (28, 28) lies inside both contours in either case: the squares overlap from 24 to 40, and the
  // hole runs from 16 to 32.
  const Case cases[] = {
      {"same turn: overlap blended once", sameTurn, {255, 128, 128, 255}},
      {"opposite turn inside: a hole", oppositeTurn, kWhitePx},
  };
  for (const Case& c : cases) {
    painter_->Clear(kWhite);
    std::vector<Vec2> points = outer;
    points.insert(points.end(), c.second.begin(), c.second.end());
    // Each entry is the index just past a contour's last point: points 0 to 3 form the first, 4 to
    // 7 the second.
    const int ends[] = {4, 8};
    painter_->FillContours(points, ends, kRed.WithAlpha(0.5f));
    const Rgba8 overlap = Pixel(28, 28);
    EXPECT_NEAR(overlap.g, c.overlap.g, 3) << c.what;
    // (12, 12) is outside both second contours, so it must look the same in each case.
    EXPECT_NEAR(Pixel(12, 12).g, 128, 3) << c.what << ": the first contour alone";
  }
}

TEST_F(PainterTest, ClipLimitsDrawingAndNestsByIntersection) {
  painter_->PushClip({0, 0, 32, 64});
  painter_->PushClip({16, 0, 48, 64});  // intersected: x 16..32
  painter_->FillRoundedRect({0, 0, 64, 64}, 0, kRed);
  EXPECT_EQ(Pixel(20, 32), kRedPx);
  EXPECT_EQ(Pixel(8, 32), kWhitePx);
  EXPECT_EQ(Pixel(40, 32), kWhitePx);
  // Each PushClip needs its own PopClip; the circle drawn afterwards lies outside both clips and
  // shows only if they are gone.
  painter_->PopClip();
  painter_->PopClip();
  painter_->FillCircle({56, 56}, 4, kRed);
  EXPECT_EQ(Pixel(56, 56), kRedPx) << "clip restored";

  painter_->Clear(kWhite);
  painter_->PushClip({0, 0, 10, 10});
  painter_->PushClip({20, 20, 10, 10});  // no overlap: nothing may draw
  painter_->FillRoundedRect({0, 0, 64, 64}, 0, kRed);
  // Textures take another drawing call than filled shapes, so the empty clip is tried with both.
  Image picture(8, 8, Rgba8{255, 0, 0, 255});
  painter_->DrawTexture(Texture(picture), {0, 0, 64, 64});
  painter_->PopClip();
  painter_->PopClip();
  // Each of these pixels lies inside one of the two clips, so red here would mean that clip was
  // applied alone.
  EXPECT_EQ(Pixel(25, 25), kWhitePx);
  EXPECT_EQ(Pixel(5, 5), kWhitePx);
}

TEST_F(PainterTest, TrianglesInterpolateVertexColours) {
  // The left corners are red and the right ones blue, so colour should change only with x, across
  // both triangles.
  const Vertex quad[] = {{{0, 0}, kRed}, {{64, 0}, {0, 0, 1, 1}}, {{64, 64}, {0, 0, 1, 1}}, {{0, 64}, kRed}};
  const int indices[] = {0, 1, 2, 0, 2, 3};
  painter_->FillTriangles(quad, indices);
  EXPECT_GT(Pixel(2, 32).r, 240);
  EXPECT_GT(Pixel(61, 32).b, 240);
  // This pixel sits on the diagonal the two triangles share, halfway between red and blue.
  const Rgba8 mid = Pixel(32, 32);
  EXPECT_NEAR(mid.r, 128, 8);
  EXPECT_NEAR(mid.b, 128, 8);
}

TEST_F(PainterTest, TextureIsStretchedTintedAndRotatedAboutItsPivot) {
  // Left half red, right half blue.
  Image picture(2, 1);
  // Stretched to 64 pixels, each source pixel covers 32, and the samples at 10 and 54 stay well
  // away from the seam.
  picture.Set(0, 0, {255, 0, 0, 255});
  picture.Set(1, 0, {0, 0, 255, 255});
  Texture texture(picture);

  painter_->DrawTexture(texture, {0, 16, 64, 32});
  EXPECT_EQ(Pixel(10, 30), kRedPx);
  EXPECT_EQ(Pixel(54, 30), (Rgba8{0, 0, 255, 255}));

  painter_->Clear(kWhite);
  painter_->DrawTexture(texture, {0, 16, 64, 32}, 180.0f);  // about the centre: halves swap
  EXPECT_EQ(Pixel(10, 30), (Rgba8{0, 0, 255, 255}));

  painter_->Clear(kWhite);
  // The pivot is given only to reach the tint, whose alpha halves the opaque red.
  painter_->DrawTexture(texture, {0, 16, 64, 32}, 0.0f, {0.5f, 0.5f}, {1, 1, 1, 0.5f});
  EXPECT_NEAR(Pixel(10, 30).g, 128, 2) << "half-transparent red over white";
}

TEST_F(PainterTest, StrokeDrawsAlongTheLineOnly) {
  const Vec2 line[] = {{8, 32}, {56, 32}};
  painter_->StrokePolyline(line, 6, kRed);
  EXPECT_EQ(Pixel(32, 32), kRedPx);
  // A width of 6 reaches 3 to each side of y 32, so row 40 stays white.
  EXPECT_EQ(Pixel(32, 40), kWhitePx);
  EXPECT_EQ(Pixel(4, 32), kWhitePx) << "flat end";
}

TEST_F(PainterTest, ClosedStrokeLeavesItsInsideAndBlendsOnceAtCorners) {
  painter_->StrokeRoundedRect({8, 8, 48, 48}, 0, 4, kRed.WithAlpha(0.5f));
  EXPECT_EQ(Pixel(32, 32), kWhitePx) << "inside";
  EXPECT_EQ(Pixel(2, 2), kWhitePx) << "outside";
  const Rgba8 edge = Pixel(32, 8), corner = Pixel(8, 8);
  EXPECT_NEAR(edge.g, 128, 3);
  // The corner belongs to both the top and the left side, so painting the sides separately would
  // blend it twice.
  EXPECT_EQ(corner, edge) << "a corner is not painted twice";
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
  Image image(3, 2, Rgba8{10, 20, 30, 255});
  // The odd pixel is the last one and translucent, so swapped axes or a lost alpha would show.
  image.Set(2, 1, {200, 100, 50, 128});
  const auto path = std::filesystem::path(::testing::TempDir()) / "inkroad_render" / "round_trip.png";
  image.SavePng(path);
  const Image back = Image::LoadPng(path);
  // The sizes are asserted first because At throws when a pixel is outside the image.
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  EXPECT_EQ(back.At(0, 0), (Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(back.At(2, 1), (Rgba8{200, 100, 50, 128}));
}

TEST(ImageTest, BadFilesAndBadPixelsAreNamedInTheError) {
  const auto missing = std::filesystem::path(::testing::TempDir()) / "no_such_picture.png";
  try {
    (void)Image::LoadPng(missing);
    // Reached only if LoadPng returns; without it the test would pass when nothing is thrown.
    FAIL() << "loading a missing file must throw";
  } catch (const ImageError& error) {
    EXPECT_NE(std::string(error.what()).find("no_such_picture.png"), std::string::npos) << error.what();
  }
  // An image without pixels cannot be saved, and in a picture 2 wide the last valid x is 1.
  EXPECT_THROW(Image().SavePng(missing), ImageError);
  EXPECT_THROW((void)Image(2, 2).At(2, 0), std::out_of_range);
}

}  // namespace
}  // namespace engine
