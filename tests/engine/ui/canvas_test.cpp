/*
 * Checks how a Canvas turns a screen size into a scale factor, and how its size in units and the
 * rects of its children follow from that factor. The first tests call the static factor functions
 * with plain numbers. The later ones put a Screen service into an engine, load a scene and run a
 * frame before they read the canvas.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

struct ScaleCase {
  std::string name;
  Vec2 screen;
  float match;
  float expectedFactor;
};
// GoogleTest finds this overload by argument type and prints the case by name instead of as raw
// bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// Match 0 takes the width ratio and match 1 the height ratio, so 1080x2220 gives 1 or 2220/1920 =
// 1.15625. In between, the blend is geometric; a plain average would give 0.75 for the halfway
// case.
TEST_P(CanvasScaleTest, ScalesTheReferenceResolutionToTheScreen) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1080, 1920}, c.match), c.expectedFactor, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasScaleTest,
    ::testing::Values(ScaleCase{"ReferenceScreen", {1080, 1920}, 0.5f, 1.0f},
                      ScaleCase{"HalfSizeAnyMatch", {540, 960}, 0.3f, 0.5f},
                      ScaleCase{"TallPhoneMatchingWidth", {1080, 2220}, 0.0f, 1.0f},
                      ScaleCase{"TallPhoneMatchingHeight", {1080, 2220}, 1.0f, 2220.0f / 1920.0f},
                      // Halfway blends geometrically: sqrt(0.5 * 1.0) for a screen half as wide, as tall.
                      ScaleCase{"WideScreenHalfway", {540, 1920}, 0.5f, 0.70710678f}),
    [](const auto& info) { return info.param.name; });

// The smaller of the two ratios wins, so nothing of the reference is cut off. For 1200x2000 they
// are 1.111 and 1.042, and the height decides.
TEST(Canvas, ExpandingFitsTheWholeReferenceOnTallWideAndLandscapeScreens) {
  struct Case {
    const char* name;
    Vec2 screen;
    float expectedFactor;
  };
  const Case cases[] = {
      {"tall phone: its width", {1080, 2220}, 1.0f},
      {"wider than 9:16: its height", {1200, 2000}, 2000.0f / 1920.0f},
      {"landscape: its height", {1920, 1080}, 1080.0f / 1920.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Canvas::ExpandFactorFor(c.screen, {1080, 1920}), c.expectedFactor, 1e-5f) << c.name;
  }
}

TEST(Canvas, ItsSizeAndRectsFollowTheScreenItIsShownOn) {
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{540, 1110}}) {
    Engine engine;
    engine.services().Emplace<Screen>(Screen{width, height, 160.0f});
    Object* corner = nullptr;
    Canvas* canvas = nullptr;
    // The builder fills `canvas` and `corner` through references, so both are read only after the
    // scene has loaded and a frame has run.
    engine.scenes().SetBuildList({{"s", [&](Scene& scene) {
      Object& root = testing::UiWorld::MakeCanvas(scene);
      canvas = root.GetComponent<Canvas>();
      canvas->matchWidthOrHeight = 0.0f;
      corner = &testing::UiWorld::MakeElement(root, "Corner", {0, 0}, {108, 192});
      auto& rect = *corner->GetComponent<RectTransform>();
      rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};  // top-right corner
    }}});
    engine.scenes().LoadScene("s");
    engine.RunFrame(1.0f / 60);
    const float factor = static_cast<float>(width) / 1080.0f;
    SCOPED_TRACE(::testing::PrintToString(width));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), factor);
    EXPECT_FLOAT_EQ(canvas->size().x, 1080.0f) << "matching width keeps the reference width";
    // For 540x1110 the factor is 0.5, which makes the canvas 1110 / 0.5 = 2220 units high; the
    // 108-unit corner element is then 54 pixels wide.
    EXPECT_FLOAT_EQ(canvas->size().y, static_cast<float>(height) / factor);
    const UiRect rect = corner->GetComponent<RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(rect.max.x, static_cast<float>(width));
    EXPECT_FLOAT_EQ(rect.max.y, static_cast<float>(height));
    EXPECT_FLOAT_EQ(rect.size().x, 108.0f * factor);
  }
}

TEST(Canvas, ConstantPixelSizeUsesOneUnitPerPixel) {
  Engine engine;
  engine.services().Emplace<Screen>(Screen{540, 1110, 160.0f});
  Canvas* canvas = nullptr;
  engine.scenes().SetBuildList({{"s", [&](Scene& scene) {
    canvas = &scene.CreateObject("Canvas").AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  }}});
  engine.scenes().LoadScene("s");
  engine.RunFrame(1.0f / 60);
  EXPECT_EQ(canvas->size(), Vec2(540, 1110));
}

}  // namespace
}  // namespace engine
