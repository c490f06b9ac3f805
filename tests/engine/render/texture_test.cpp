/*
 * Checks when a texture made from a paint function runs it: at the first read or draw of its
 * pixels, once even with several threads, and not at all if SetImage comes first. The size is
 * known from the start without painting.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "painter_fixture.h"

namespace engine {
namespace {

using testing::PainterTest;

constexpr Rgba8 kGreenPx{0, 255, 0, 255};

/// A texture painted green by a painter that counts its calls.
Texture CountedGreen(std::atomic<int>& paints, int width = 4, int height = 2) {
  // Holds `paints` by reference, so the counter must outlive the texture. It is atomic because the
  // painting may happen on any of several reader threads.
  return Texture(width, height, [&paints](Image& image) {
    ++paints;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) image.Set(x, y, kGreenPx);
    }
  });
}

TEST(TextureTest, APaintedTextureKnowsItsSizeButPaintsOnlyWhenItsPixelsAreRead) {
  std::atomic<int> paints = 0;
  const Texture texture = CountedGreen(paints, 4, 2);
  EXPECT_EQ(texture.width(), 4);
  EXPECT_EQ(texture.height(), 2);
  EXPECT_EQ(paints, 0) << "nothing asked for the pixels yet";
  EXPECT_EQ(texture.image().At(3, 1), kGreenPx);
  EXPECT_EQ(texture.image().width(), 4);
  EXPECT_EQ(paints, 1) << "painted once, then kept";
}

TEST_F(PainterTest, APaintedTextureIsPaintedAtItsFirstDrawAndOnlyThen) {
  std::atomic<int> paints = 0;
  const Texture texture = CountedGreen(paints);
  painter_->DrawTexture(texture, {0, 0, 64, 64});
  painter_->DrawTexture(texture, {0, 0, 32, 32});
  // The second draw ends at 32, so this pixel shows the first draw, the one that had to paint.
  EXPECT_EQ(Pixel(48, 48), kGreenPx);
  EXPECT_EQ(paints, 1);
}

TEST(TextureTest, NewPixelsSetBeforeTheFirstDrawTakeThePaintersPlace) {
  std::atomic<int> paints = 0;
  Texture texture = CountedGreen(paints);
  texture.SetImage(Image(3, 5, {9, 9, 9, 255}));
  // (2, 4) is the last pixel of the new 3 x 5 image and lies outside the 4 x 2 size first
  // declared.
  EXPECT_EQ(texture.image().At(2, 4), (Rgba8{9, 9, 9, 255}));
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 5);
  EXPECT_EQ(paints, 0);
}

TEST(TextureTest, ThreadsAskingForThePixelsTogetherGetThemPaintedOnce) {
  std::atomic<int> paints = 0;
  const Texture texture = CountedGreen(paints, 64, 64);
  std::vector<std::thread> readers;
  std::atomic<int> green = 0;
  for (int i = 0; i < 8; ++i) {
    readers.emplace_back([&] {
      // The painter fills this corner last, so a thread handed the image too early would not find
      // it green.
      if (texture.image().At(63, 63) == kGreenPx) ++green;
    });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(green, 8);
}

}  // namespace
}  // namespace engine
