/*
 * Checks the helpers that cut and build the car outlines. Cuts and arches are judged by area and
 * by where their points lie, so the tests do not depend on the order of the points. The bar is
 * stricter: it must have four corners, with the first and last at its start.
 */
#include "content/cars/car_shapes.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/polygon_decomposition.h"

namespace game::content {
namespace {

using engine::Vec2;

// The sign of SignedArea follows the winding, so the absolute value lets a polygon run either way
// round.
float Area(const std::vector<Vec2>& polygon) { return std::abs(engine::SignedArea(polygon)); }

struct ClipCase {
  std::string name;
  std::vector<Vec2> polygon;
  float y;
  float areaBelow;
  float areaAbove;
  friend void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }
};

class ClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTest, KeepsExactlyThePartOnItsSideOfTheCut) {
  const ClipCase& c = GetParam();
  const auto below = ClipBelow(c.polygon, c.y);
  const auto above = ClipAbove(c.polygon, c.y);
  EXPECT_NEAR(Area(below), c.areaBelow, 1e-4f);
  EXPECT_NEAR(Area(above), c.areaAbove, 1e-4f);
  // These loops pass on an empty result, so the area checks above are what prove that a part was
  // kept.
  for (const Vec2 p : below) EXPECT_LE(p.y, c.y + 1e-6f);
  for (const Vec2 p : above) EXPECT_GE(p.y, c.y - 1e-6f);
}

// A car-like body: a 4 x 1 box with a 2 x 1 cabin on top, cut at the window line.
const std::vector<Vec2> kBody = {{-2, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {-1, 2}, {-1, 1}, {-2, 1}};

// The body's area is 4 + 2 = 6, and a cut at 1.5 takes 2 x 0.5 = 1 off the cabin. The triangle's
// area is 2, and at half its height it is 1 wide, leaving a tip of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cuts, ClipTest,
    ::testing::Values(ClipCase{"square_through_the_middle", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 0.5f, 1.0f, 3.0f},
                      ClipCase{"body_at_the_window_line", kBody, 1.5f, 5.0f, 1.0f},
                      ClipCase{"triangle_below_its_apex", {{0, 0}, {2, 0}, {1, 2}}, 1.0f, 1.5f, 0.5f},
                      ClipCase{"cut_above_everything", kBody, 3.0f, 6.0f, 0.0f},
                      ClipCase{"cut_below_everything", kBody, -1.0f, 0.0f, 6.0f}),
    [](const auto& info) { return info.param.name; });

TEST(BarTest, SpansItsEndsAtItsWidthAndIsEmptyWithoutLength) {
  // From (0, 0) to (3, 4) is a length of 5, so the area is 2.5.
  const auto bar = Bar({0, 0}, {3, 4}, 0.5f);
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_NEAR(Area(bar), 5.0f * 0.5f, 1e-5f);
  EXPECT_NEAR(glm::length(bar[0] - bar[3]), 0.5f, 1e-5f);
  EXPECT_NEAR(glm::length((bar[0] + bar[3]) / 2.0f - Vec2(0, 0)), 0.0f, 1e-5f) << "centred on its start";
  EXPECT_TRUE(Bar({1, 1}, {1, 1}, 0.5f).empty());
}

TEST(ArchTest, IsTheDiscAboveTheBodysBottomEdge) {
  // The edge lies 0.2 above the centre, within the radius of 0.7. In the last check the disc tops
  // out at -0.5 + 0.1 = -0.4, under the edge at 0.
  const Vec2 centre{1.0f, -0.5f};
  const auto arch = Arch(centre, 0.7f, -0.3f);
  ASSERT_GE(arch.size(), 3u);
  for (const Vec2 p : arch) {
    EXPECT_GE(p.y, -0.3f - 1e-6f);
    EXPECT_LE(glm::length(p - centre), 0.7f + 1e-5f);
  }
  EXPECT_TRUE(Arch(centre, 0.1f, 0.0f).empty()) << "a wheel wholly below the body has no arch";
}

}  // namespace
}  // namespace game::content
