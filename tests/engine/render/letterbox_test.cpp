/*
 * Checks how a 540 by 1110 portrait picture is fitted and centred in a drawable, and how a window
 * point is turned into a pixel of that picture. The second test hands WindowToScreen a box the
 * first shows FitAspect giving for a 1920 by 1110 drawable.
 */
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LetterboxTest, PortraitPictureFitsCentredInAnyDrawable) {
  struct Case {
    const char* what;
    int w, h;
    Letterbox expected;
  };
  // When height limits the fit, the spare width is split evenly: (1920 - 540) / 2 = 690. A
  // zero-sized drawable must give an empty box.
  const Case cases[] = {
      {"the default window: exact fit", 540, 1110, {0, 0, 540, 1110}},
      {"HiDPI default window", 1080, 2220, {0, 0, 1080, 2220}},
      {"wide window: bars left and right", 1920, 1110, {690, 0, 540, 1110}},
      {"tall window: bars above and below", 540, 1310, {0, 100, 540, 1110}},
      {"minimised", 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitAspect(c.w, c.h), c.expected) << c.what;
}

TEST(LetterboxTest, WindowPointsMapToBottomLeftScreenPixels) {
  const Letterbox box{690, 0, 540, 1110};  // a 1920 x 1110 drawable
  struct Case {
    const char* what;
    Vec2 window, windowSize, drawableSize, screen;
  };
  // Points scale to drawable pixels, lose the box offset and flip y: 480 * 2 - 690 = 270. Points
  // in a bar are not clamped, so 100 gives -590.
  const Case cases[] = {
      {"top-left of the picture", {690, 0}, {1920, 1110}, {1920, 1110}, {0, 1110}},
      {"bottom-right of the picture", {1230, 1110}, {1920, 1110}, {1920, 1110}, {540, 0}},
      {"centre", {960, 555}, {1920, 1110}, {1920, 1110}, {270, 555}},
      {"in the left bar", {100, 555}, {1920, 1110}, {1920, 1110}, {-590, 555}},
      {"HiDPI: window points are half the pixels", {480, 277.5f}, {960, 555}, {1920, 1110}, {270, 555}},
  };
  for (const Case& c : cases) {
    const Vec2 screen = WindowToScreen(c.window, c.windowSize, c.drawableSize, box);
    EXPECT_FLOAT_EQ(screen.x, c.screen.x) << c.what;
    EXPECT_FLOAT_EQ(screen.y, c.screen.y) << c.what;
  }
}

}  // namespace
}  // namespace engine
