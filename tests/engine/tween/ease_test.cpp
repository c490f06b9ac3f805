// Every ease starts at 0 and ends at 1; a few known midpoints pin the curves down.

#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Kept by hand: a new ease is tested for its ends only once it is listed here.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                         Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,  Ease::OutSine,   Ease::InOutSine,
                         Ease::InBack,    Ease::OutBack,  Ease::InOutBack, Ease::OutBounce, Ease::OutElastic};

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f);
    // Inputs outside 0 to 1 count as the nearer end, so -3 gives the start value and 4 the end
    // value.
    EXPECT_NEAR(Evaluate(ease, -3.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(ease, 4.0f), 1.0f, 1e-5f);
  }
}

struct Midpoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownPointsOfTheCurves) {
  // InQuad at 0.5 is 0.5 * 0.5 = 0.25. InOutQuad is checked on both halves: 2 * 0.25 * 0.25 =
  // 0.125, and its mirror 1 - 0.125 = 0.875. InBack is negative here because it pulls back below
  // the start, so results are not limited to 0 to 1.
  const Midpoint points[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Midpoint& p : points) {
    SCOPED_TRACE(static_cast<int>(p.ease));
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
