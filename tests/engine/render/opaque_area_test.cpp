/*
 * Checks the search for the largest fully opaque rectangle on small pictures written as rows of
 * characters. ImageOf turns the rows into pixels, and the one parameterised test compares the
 * rectangle found with the expected one.
 */
#include "engine/render/opaque_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct OpaqueCase {
  const char* name;
  std::vector<std::string> rows;  ///< '#' an opaque pixel, '+' a translucent one, '.' a clear one
  Rect expected;
};
// GoogleTest finds this overload by the argument's namespace and uses it to print the parameter.
void PrintTo(const OpaqueCase& c, std::ostream* os) { *os << c.name; }

// Needs at least one row, and rows as long as the first, which sets the width.
Image ImageOf(const std::vector<std::string>& rows) {
  Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const char c = rows[y][x];
      // Translucent is 254, one step below opaque, so a nearly opaque pixel must not count either.
      image.Set(x, y, {10, 20, 30, static_cast<std::uint8_t>(c == '#' ? 255 : c == '+' ? 254 : 0)});
    }
  }
  return image;
}

class LargestOpaqueRectTest : public ::testing::TestWithParam<OpaqueCase> {};

TEST_P(LargestOpaqueRectTest, FindsTheBiggestBlockOfOpaquePixels) {
  EXPECT_EQ(LargestOpaqueRect(ImageOf(GetParam().rows)), GetParam().expected);
}

// Area decides: the notched block's two full rows hold 12 pixels, against 9 for the 3 by 3 block
// at its right. In the ring the top and bottom rows tie at 4, and the top one is expected.
INSTANTIATE_TEST_SUITE_P(
    Pictures, LargestOpaqueRectTest,
    ::testing::Values(OpaqueCase{"AllOpaque", {"###", "###"}, {0, 0, 3, 2}},
                      OpaqueCase{"NothingOpaque", {"+.+", ".+."}, {0, 0, 0, 0}},
                      OpaqueCase{"SoftEdgedCard", {"++++++", "+####+", "+####+", "++++++"}, {1, 1, 4, 2}},
                      // A tall narrow bar beats a short wide one.
                      OpaqueCase{"TallBarBesideAWideStrip", {"#.....", "#.....", "#.....", "#.....", "#.####"}, {0, 0, 1, 5}},
                      OpaqueCase{"NotchedBlock", {"#####.", "##.###", "######", "######"}, {0, 2, 6, 2}},
                      OpaqueCase{"RingAroundAHole", {"####", "#..#", "####"}, {0, 0, 4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
