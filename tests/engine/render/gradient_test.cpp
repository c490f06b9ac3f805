#include "engine/render/gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST(GradientTest, BlendInterpolatesAndFixedHoldsEachKeyUpToItsTime) {
  // Red at 0.25, blue at 0.75; alpha 1 at 0, 0 at 1.
  Gradient gradient({{kBlue, 0.75f}, {kRed, 0.25f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});  // keys given out of order
  struct Case {
    GradientMode mode;
    float t;
    Color expected;
  };
  const Case cases[] = {
      {GradientMode::Blend, 0.0f, {1, 0, 0, 1}},      // before the first key: its colour
      {GradientMode::Blend, 0.5f, {0.5f, 0, 0.5f, 0.5f}},
      {GradientMode::Blend, 1.0f, {0, 0, 1, 0}},
      {GradientMode::Blend, 2.0f, {0, 0, 1, 0}},      // clamped
      {GradientMode::Fixed, 0.0f, {1, 0, 0, 1}},
      {GradientMode::Fixed, 0.25f, {1, 0, 0, 0}},     // alpha: the key at 1 already holds
      {GradientMode::Fixed, 0.26f, {0, 0, 1, 0}},
      {GradientMode::Fixed, 0.75f, {0, 0, 1, 0}},
      {GradientMode::Fixed, 1.0f, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    gradient.mode = c.mode;
    ExpectColor(gradient.Evaluate(c.t), c.expected,
                std::string(c.mode == GradientMode::Fixed ? "fixed" : "blend") + " at " + std::to_string(c.t));
  }
}

TEST(GradientTest, OneKeyColoursEverythingAndNoKeysReadWhite) {
  // A drawn line's gradient: one colour key and one alpha key, both at 1, fixed.
  const Gradient line({{{0, 0.75f, 1, 1}, 1.0f}}, {{0.5f, 1.0f}}, GradientMode::Fixed);
  for (const float t : {0.0f, 0.5f, 1.0f}) ExpectColor(line.Evaluate(t), {0, 0.75f, 1, 0.5f}, "t " + std::to_string(t));
  ExpectColor(Gradient({}, {}).Evaluate(0.3f), {1, 1, 1, 1}, "no keys");
}

TEST(GradientTest, KeyTimesListInnerStepsOnce) {
  const Gradient gradient({{kRed, 0.0f}, {kBlue, 0.5f}}, {{1, 0.5f}, {1, 0.2f}, {1, 1.0f}});
  EXPECT_EQ(gradient.KeyTimes(), (std::vector<float>{0.2f, 0.5f}));
}

}  // namespace
}  // namespace engine
