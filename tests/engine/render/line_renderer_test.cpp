/*
 * Draws lines through a camera over a plain sky and reads single pixels back to check colour,
 * width, caps, joins and local space. Most tests start from the line AddLine builds, change a
 * property or two and render again with Frame, so a change has to show in the next frame. The last
 * test looks at the stored positions and the log instead.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderFixture;

constexpr Color kSky{0.6f, 0.8f, 1.0f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class LineRendererTest : public RenderFixture {
 protected:
  LineRendererTest() { AddCamera(kSky); }
  /// A horizontal line from (-8, 0) to (8, 0), 2 units wide, red to blue.
  LineRenderer& AddLine(GradientMode mode) {
    // Each call adds a new object to the scene, so a test that calls this in a loop must destroy
    // the earlier line.
    auto& line = scene().CreateObject("Line").AddComponent<LineRenderer>();
    const Vec3 points[] = {{-8, 0, 0}, {0, 0, 0}, {8, 0, 0}};
    line.SetPositions(points);
    line.startWidth = line.endWidth = 2.0f;
    line.colorGradient = Gradient({{kRed, 0.0f}, {kBlue, 1.0f}}, {{1, 0}, {1, 1}}, mode);
    return line;
  }
};

TEST_F(LineRendererTest, GradientBlendsAlongTheLengthOrStepsInFixedMode) {
  struct Case {
    GradientMode mode;
    Rgba8 start, middle, end;
  };
  // The line is 16 units long, so a sample half a unit in is 1/32 along: red is 255 * 31/32 = 247
  // and blue is 8.
  const Case cases[] = {
      {GradientMode::Blend, {247, 0, 8, 255}, {128, 0, 128, 255}, {8, 0, 247, 255}},
      {GradientMode::Fixed, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}},  // the key at 1 holds from 0
  };
  for (const Case& c : cases) {
    LineRenderer& line = AddLine(c.mode);
    const Image image = Frame();
    const char* mode = c.mode == GradientMode::Blend ? "blend" : "fixed";
    // Sample half a unit inside each end: 1/32 of the length.
    for (const auto& [x, expected] : {std::pair{-7.5f, c.start}, std::pair{0.0f, c.middle}, std::pair{7.5f, c.end}}) {
      const Rgba8 p = At(image, {x, 0});
      EXPECT_NEAR(p.r, expected.r, 6) << mode << " at x " << x;
      EXPECT_NEAR(p.b, expected.b, 6) << mode << " at x " << x;
    }
    EXPECT_EQ(At(image, {0, 2}), Rgba8::From(kSky)) << mode << ": the line is 2 units wide";
    // Otherwise this line would still be in the scene when the next mode is drawn.
    Destroy(line.gameObject());
  }
}

TEST_F(LineRendererTest, FixedModeStepsExactlyAtAKeyInsideASegment) {
  LineRenderer& line = AddLine(GradientMode::Fixed);
  // A quarter of 16 units from -8 puts the step at x -4, between the points at -8 and 0, so no
  // line point falls on it.
  line.colorGradient.SetKeys({{kRed, 0.25f}, {kBlue, 1.0f}}, {{1, 1}});
  const Image image = Frame();
  EXPECT_EQ(At(image, {-4.5f, 0}), Rgba8::From(kRed)) << "before the key at x -4";
  EXPECT_EQ(At(image, {-3.5f, 0}), Rgba8::From(kBlue)) << "after it";
}

TEST_F(LineRendererTest, RoundCapsReachPastTheEndsAndWidthsTaper) {
  LineRenderer& line = AddLine(GradientMode::Blend);
  line.SetColors(kRed, kRed);
  // The line ends at x 8, and a round cap of radius 1 reaches to 9, so 8.5 tells the two ends
  // apart.
  EXPECT_EQ(At(Frame(), {8.5f, 0}), Rgba8::From(kSky)) << "flat end";
  line.numCapVertices = 4;
  EXPECT_EQ(At(Frame(), {8.5f, 0}), Rgba8::From(kRed)) << "round end";

  line.startWidth = 4.0f;
  line.endWidth = 0.0f;
  const Image tapered = Frame();
  // At x -7 the line is 1/16 along and 3.75 wide, reaching 1.875 from its middle; at x 7 it is
  // 0.25 wide and reaches only 0.125.
  EXPECT_EQ(At(tapered, {-7, 1.5f}), Rgba8::From(kRed)) << "wide start";
  EXPECT_EQ(At(tapered, {7, 0.5f}), Rgba8::From(kSky)) << "narrow end";

  line.startWidth = line.endWidth = 2.0f;
  // A half width of 3 covers y 2.5, while startWidth and endWidth alone would reach only 1, so the
  // list has to win over them.
  line.widths = {1.0f, 6.0f, 1.0f};  // one per point
  EXPECT_EQ(At(Frame(), {0, 2.5f}), Rgba8::From(kRed)) << "widest in the middle";
}

TEST_F(LineRendererTest, TranslucentOneColourLineBlendsOnceAtItsJoins) {
  auto& line = scene().CreateObject("Stroke").AddComponent<LineRenderer>();
  const Vec3 vee[] = {{-6, 6, 0}, {0, -2, 0}, {6, 6, 0}};  // a sharp bend at the bottom
  line.SetPositions(vee);
  line.startWidth = line.endWidth = 2.0f;
  line.numCornerVertices = 6;
  line.colorGradient = Gradient({{kRed, 1.0f}}, {{0.5f, 1.0f}}, GradientMode::Fixed);
  const Image image = Frame();
  const Rgba8 along = At(image, {-3, 2}), join = At(image, {0, -1});  // inside both segments' bands
  // Red adds no green, so the sky's 204 drops to 102; a second blend at the join would bring it to
  // 51.
  EXPECT_NEAR(along.g, Rgba8::From(kSky).g / 2, 3) << "half the sky shows through";
  EXPECT_EQ(join, along) << "where segments and the join overlap, still blended once";
}

TEST_F(LineRendererTest, LocalSpacePointsMoveWithTheObject) {
  LineRenderer& line = AddLine(GradientMode::Blend);
  line.SetColors(kRed, kRed);
  line.useWorldSpace = false;
  // The points keep y 0, so the drawn line has to appear at y 5.
  line.transform().SetPosition({0, 5, 0});
  const Image image = Frame();
  EXPECT_EQ(At(image, {0, 5}), Rgba8::From(kRed));
  EXPECT_EQ(At(image, {0, 0}), Rgba8::From(kSky));
}

TEST_F(LineRendererTest, PositionsGrowOneByOneAndBadIndicesAreLogged) {
  auto& line = scene().CreateObject("Stroke").AddComponent<LineRenderer>();
  line.SetPositionCount(1);
  line.SetPosition(0, {1, 2, 0});
  line.SetPositionCount(2);
  line.SetPosition(1, {3, 4, 0});
  EXPECT_EQ(line.GetPosition(0), Vec3(1, 2, 0));
  EXPECT_EQ(line.GetPosition(1), Vec3(3, 4, 0));
  // Made before the bad call so that its message is captured.
  LogCapture log;
  // With two positions the valid indices are 0 and 1; this call must neither grow the line nor
  // pass silently.
  line.SetPosition(2, {9, 9, 0});
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_TRUE(log.Contains("position index 2")) << "the log names the index";
  (void)Frame();  // a one- or two-point line draws without trouble
}

}  // namespace
}  // namespace engine
