// The interface's icons are painted once per process and shared by every scene built after.

#include "content/scenes/pictures.h"

#include <gtest/gtest.h>

namespace game::content {
namespace {

// The comparisons are between pointers, so equality means one shared object rather than two alike.
// Icon and ink each count in the match: changing either alone must give another picture.
TEST(PicturesTest, AnIconIsSharedForItsInkAndPaintedAnewInAnother) {
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const auto redPlay = IconPicture(Icon::Play, red);
  EXPECT_EQ(IconPicture(Icon::Play, red), redPlay) << "a scene built again shows the picture already painted";
  const auto bluePlay = IconPicture(Icon::Play, blue);
  const auto redStar = IconPicture(Icon::Star, red);
  ASSERT_NE(bluePlay, redPlay);
  ASSERT_NE(redStar, redPlay);
  // Pixel (60, 64) has to lie well within the play triangle, because an edge pixel blended with
  // its surroundings would not equal the pure, fully opaque ink.
  constexpr int kInsideTheTriangle = 60, kMiddle = 64;
  EXPECT_EQ(redPlay->image().At(kInsideTheTriangle, kMiddle), (engine::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(bluePlay->image().At(kInsideTheTriangle, kMiddle), (engine::Rgba8{0, 0, 255, 255}));
}

// Two separate pictures could still look the same, so the pixel bytes are compared as well as the
// pointers.
TEST(PicturesTest, EachSwitchPositionHasItsOwnPicture) {
  EXPECT_EQ(SwitchPicture(true), SwitchPicture(true));
  EXPECT_NE(SwitchPicture(true), SwitchPicture(false));
  EXPECT_NE(SwitchPicture(true)->image().bytes(), SwitchPicture(false)->image().bytes());
}

}  // namespace
}  // namespace game::content
