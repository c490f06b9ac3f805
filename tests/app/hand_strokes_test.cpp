#include "app/hand_strokes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {
namespace {

void ExpectNear(const Stroke& actual, const Stroke& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << "point " << i;
  }
}

struct ReachCase {
  const char* name;
  float by;
  Stroke expectedEnd;  ///< WithEndReach of the bent stroke below
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

/// Two segments: 2 units right, then 1 unit up.
const Stroke kBent = {{0, 0}, {2, 0}, {2, 1}};

class StrokeReach : public testing::TestWithParam<ReachCase> {};

TEST_P(StrokeReach, EndAndStartMoveAlongTheStroke) {
  const ReachCase& c = GetParam();
  ExpectNear(WithEndReach(kBent, c.by), c.expectedEnd);
  // The start is the end of the reversed stroke.
  Stroke reversed(c.expectedEnd.rbegin(), c.expectedEnd.rend());
  ExpectNear(WithStartReach(Stroke(kBent.rbegin(), kBent.rend()), c.by), reversed);
}

INSTANTIATE_TEST_SUITE_P(
    HandStrokes, StrokeReach,
    testing::Values(ReachCase{"Unchanged", 0.0f, kBent},
                    ReachCase{"CarriedOnAlongTheLastSegment", 0.5f, {{0, 0}, {2, 0}, {2, 1}, {2, 1.5f}}},
                    ReachCase{"CutWithinTheLastSegment", -0.4f, {{0, 0}, {2, 0}, {2, 0.6f}}},
                    ReachCase{"CutAcrossASegment", -1.5f, {{0, 0}, {1.5f, 0}}},
                    ReachCase{"NeverCutToNothing", -9.0f, {{0, 0}, {0.1f, 0}}}),
    [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

TEST(HandStrokes, ATremblingHandStaysNearTheStrokeAndRepeatsForTheSameSeed) {
  const Stroke line = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  const Stroke shaken = Trembling(line, 0.1f, 7);
  ASSERT_EQ(shaken.size(), line.size());
  bool moved = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    EXPECT_LE(std::abs(shaken[i].x - line[i].x), 0.1f);
    EXPECT_LE(std::abs(shaken[i].y - line[i].y), 0.1f);
    moved = moved || shaken[i] != line[i];
  }
  EXPECT_TRUE(moved);
  ExpectNear(Trembling(line, 0.1f, 7), shaken);
  EXPECT_NE(Trembling(line, 0.1f, 8), shaken);
}

TEST(HandStrokes, LazyStrokesRunFromInFrontOfTheCarToTheFlagEitherWay) {
  for (const float side : {1.0f, -1.0f}) {
    const engine::Vec2 car(0, 1.5f);
    const engine::Vec2 flag(10 * side, -4);
    const std::vector<LazyStroke> strokes = LazyStrokes(car, flag);
    ASSERT_EQ(strokes.size(), 5u);
    for (const LazyStroke& stroke : strokes) {
      SCOPED_TRACE(stroke.name);
      EXPECT_NEAR(stroke.points.front().x, 2.5f * side, 1e-4);
      EXPECT_NEAR(stroke.points.back().x, flag.x, 1e-4);
      for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        EXPECT_LE(glm::distance(stroke.points[i - 1], stroke.points[i]), 0.6f) << "a hand moves smoothly";
      }
    }
    EXPECT_EQ(strokes[0].points.back().y, strokes[0].points.front().y) << "flat";
    EXPECT_NEAR(strokes[1].points.front().y, strokes[0].points.front().y - 1.5f, 1e-4) << "lower";
    EXPECT_NEAR(strokes[2].points.back().y, flag.y + 0.2f, 1e-4) << "to the flag's foot";
    EXPECT_EQ(strokes[3].points.front().y, flag.y + 0.2f) << "flat at the flag";
    float top = -100;
    for (const engine::Vec2& point : strokes[4].points) top = std::max(top, point.y);
    EXPECT_NEAR(top, 0.2f + 6.0f, 0.2f) << "the arch rises over the higher end";
  }
}

}  // namespace
}  // namespace app
