/*
 * Checks the functions that lengthen, cut, shake and generate strokes, each stroke being an
 * ordered list of 2D points. Most results are compared point by point within a small tolerance;
 * exact comparison is kept for whether two strokes differ at all or one came back untouched. The
 * shaking tests repeat a call with the same seed and then with another. The generated strokes are
 * matched to a table by index, for a flag on either side.
 */
#include "app/hand_strokes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace app {
namespace {

// The size assertion comes first because the loop indexes both strokes by the length of the first.
// ASSERT_EQ returns from this helper only, so the calling test carries on after a size mismatch,
// already marked as failed.
void ExpectNear(const Stroke& actual, const Stroke& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << "point " << i;
  }
}

struct ReachCase {
  const char* name;
  // Length added to the end, or cut from it when negative. With -1.5 the upward segment of length
  // 1 goes whole and 0.5 comes off the first, leaving its end at x = 1.5; -9 exceeds the total
  // length of 3, yet a stub of 0.1 remains.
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
  // The bounds above would also hold for an unchanged copy, so at least one point has to differ.
  EXPECT_TRUE(moved);
  ExpectNear(Trembling(line, 0.1f, 7), shaken);
  EXPECT_NE(Trembling(line, 0.1f, 8), shaken);
}

TEST(HandStrokes, AWobblingHandDriftsSmoothlyAcrossTheStrokeAndRepeatsForTheSameSeed) {
  Stroke line;
  for (int i = 0; i <= 40; ++i) line.push_back({i * 0.25f, 2.0f});
  const Stroke drifted = Wobbling(line, 0.1f, 7);
  ASSERT_EQ(drifted.size(), line.size());
  float widest = 0.0f;
  for (std::size_t i = 0; i < line.size(); ++i) {
    EXPECT_FLOAT_EQ(drifted[i].x, line[i].x) << "a level line drifts up and down, not along itself";
    // The 1e-6 allows for float rounding: at a height of 2, an added 0.1 may come back from the
    // subtraction slightly larger.
    EXPECT_LE(std::abs(drifted[i].y - line[i].y), 0.1f + 1e-6f);
    widest = std::max(widest, std::abs(drifted[i].y - line[i].y));
    if (i > 0) {
      // Neighbours are 0.25 apart; independent shifts within 0.1 either way could differ by up to
      // 0.2, far over this limit.
      EXPECT_LT(std::abs(drifted[i].y - drifted[i - 1].y), 0.03f) << "slow waves, no jitter, at " << i;
    }
  }
  EXPECT_GT(widest, 0.07f) << "the drift reaches about its amplitude";
  ExpectNear(Wobbling(line, 0.1f, 7), drifted);
  EXPECT_NE(Wobbling(line, 0.1f, 8), drifted);
  // Two equal points give no direction to drift across. Dividing by their zero distance would
  // yield NaN, which compares unequal even to itself, so the exact comparison would catch that
  // too.
  const Stroke dot = {{1, 1}, {1, 1}};
  EXPECT_EQ(Wobbling(dot, 0.1f, 7), dot) << "a stroke going nowhere has nothing to drift across";
}

struct LazyCase {
  const char* name;
  engine::Vec2 start, end;  ///< for the car at (0, 1.5) and the flag at (10, -4), mirrored on the left
  float rise;               ///< how far the stroke rises over the straight line between its ends
};

TEST(HandStrokes, LazyStrokesRunFromInFrontOfTheCarTowardsTheFlagEitherWay) {
  const LazyCase cases[] = {
      {"flat", {2.5f, 0.2f}, {10, 0.2f}, 0},
      {"flat lower", {2.5f, -1.3f}, {10, -1.3f}, 0},
      {"car to flag", {2.5f, 0.2f}, {10, -3.8f}, 0},
      {"flat at the flag", {2.5f, -3.8f}, {10, -3.8f}, 0},
      {"arch", {2.5f, 0.2f}, {10, -3.8f}, 8},  // 6 over the higher end
      {"flat to the edge", {2, 0.2f}, {15, 0.2f}, 0},
      {"flat one lower", {2, -0.8f}, {10, -0.8f}, 0},
      {"ramp over the flag", {2, 0.2f}, {10, 0}, 0},
      {"ramp to the flag", {2, 0.2f}, {10.5f, -3.8f}, 0},
      {"low arch", {2, 0.2f}, {10, -3.7f}, 3},
      {"high arch", {2, 0.2f}, {10, -3.7f}, 7},
      {"flat high", {2, 2.2f}, {15, 2.2f}, 0},
  };
  for (const float side : {1.0f, -1.0f}) {
    const std::vector<LazyStroke> strokes = LazyStrokes({0, 1.5f}, {10 * side, -4});
    ASSERT_EQ(strokes.size(), std::size(cases));
    for (std::size_t c = 0; c < strokes.size(); ++c) {
      const LazyStroke& stroke = strokes[c];
      const LazyCase& expected = cases[c];
      SCOPED_TRACE(std::string(expected.name) + (side > 0 ? " rightwards" : " leftwards"));
      EXPECT_EQ(stroke.name, expected.name);
      const engine::Vec2 mirror(side, 1);
      EXPECT_NEAR(glm::distance(stroke.points.front(), expected.start * mirror), 0.0f, 1e-4);
      EXPECT_NEAR(glm::distance(stroke.points.back(), expected.end * mirror), 0.0f, 1e-4);
      float rise = -100;
      for (std::size_t i = 0; i < stroke.points.size(); ++i) {
        const engine::Vec2 point = stroke.points[i];
        const float t = (point.x - stroke.points.front().x) / (stroke.points.back().x - stroke.points.front().x);
        // t is the same share on either side, as both differences change sign together. For the
        // arch the straight line is at -1.8 midway, so a rise of 8 there means a height of 6.2,
        // which is 6 over the higher end at 0.2.
        rise = std::max(rise, point.y - glm::mix(stroke.points.front().y, stroke.points.back().y, t));
        if (i > 0) {
          EXPECT_LE(glm::distance(stroke.points[i - 1], point), 0.6f) << "a hand moves smoothly";
        }
      }
      EXPECT_NEAR(rise, expected.rise, 0.1f);
    }
  }
}

}  // namespace
}  // namespace app
