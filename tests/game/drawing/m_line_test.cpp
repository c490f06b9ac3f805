/*
 * Feeds points to lines and compares the three things each accepted point changes: the renderer's
 * centre positions, the outline in polygon2DPoints, and the collider built from that outline. A
 * point too close to the last accepted one changes none of them. The half width and the angle are
 * static, so a line made later alters how an earlier one continues. Colour is separate: it comes
 * from the saved skin, which has to be set before the line is created.
 */
#include "game/drawing/m_line.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "game/drawing/line_prefab.h"
#include "game/state/preference_manager.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace game {
namespace {

using engine::Vec2;

// Distance from the stroke's centre to either edge for lines made from the template; the
// hand-built tapered line uses its own value.
constexpr float kHalf = kLineWidth * 0.5f;

// Templated because the outline and the collider's points are different container types. The size
// assertion leaves only this helper, which prevents indexing past the end, while the calling test
// goes on.
template <class Points>
void ExpectPoints(const Points& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "point " << i;
  }
}

class MLineTest : public testing::DrawingTest {
 protected:
  // Loads an empty scene up front, so each test can create lines straight away.
  MLineTest() { Load([](engine::Scene&) {}); }
  /// A fresh line from the game's template, as the drawing controller makes one.
  MLine& NewLine() { return *scene().Instantiate(LinePrefab()).GetComponent<MLine>(); }
  MLine& LineThrough(const std::vector<Vec2>& points) {
    MLine& line = NewLine();
    for (Vec2 p : points) line.Updateline(p);
    return line;
  }
};

TEST_F(MLineTest, AStrokeDrawnToTheRightHasItsLeftEdgesAboveAndItsRightEdgesBelow) {
  MLine& line = LineThrough({{0, 0}, {1, 0}, {2, 0}});
  // R3 R2 R1 L1 L2 L3; the first point's edge points lie across (-1, 0).
  const std::vector<Vec2> outline = {{2, -kHalf}, {1, -kHalf}, {kHalf, 0}, {-kHalf, 0}, {1, kHalf}, {2, kHalf}};
  ExpectPoints(line.polygon2DPoints, outline);
  ExpectPoints(line.polygonCollider2D->points(), outline);
  EXPECT_EQ(line.mlineRendrer->positions(), (std::vector<engine::Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  // The angle is static and holds the value of the latest update, here the segment from (1, 0) to
  // (2, 0).
  EXPECT_NEAR(MLine::angle, glm::half_pi<float>(), 1e-6f) << "the left normal of a rightward segment points up";
}

TEST_F(MLineTest, AStrokeThatTurnsBackOnItselfSwapsItsSidesAfterTheTurnAndStaysSolid) {
  // The third point is 0.5 from the second, well past the 0.1 threshold, so the reversal is
  // accepted.
  MLine& line = LineThrough({{0, 0}, {1, 0}, {0.5f, 0}});
  // Drawn back to the left, the newest left edge point lies below the stroke.
  ExpectPoints(line.polygon2DPoints,
               {{0.5f, kHalf}, {1, -kHalf}, {kHalf, 0}, {-kHalf, 0}, {1, kHalf}, {0.5f, -kHalf}});
  // The outline now crosses itself between x = 0.5 and x = 1, and the collider takes it in that
  // same order, without reordering.
  ExpectPoints(line.polygonCollider2D->points(), {line.polygon2DPoints.begin(), line.polygon2DPoints.end()});
  // The first probe lies where the stroke passed once, the other two where it passed twice, on
  // both sides of the centre line. Crossed outlines could leave holes there.
  for (Vec2 inside : {Vec2(0.25f, 0.05f), Vec2(0.75f, -0.05f), Vec2(0.95f, 0.1f)}) {
    EXPECT_TRUE(line.polygonCollider2D->OverlapPoint(inside)) << inside.x << ", " << inside.y << " is solid";
  }
}

TEST_F(MLineTest, TheFirstPointsEdgePointsLieAcrossMinusXWhateverWayTheStrokeGoes) {
  const Vec2 first(1.5f, -2.0f);
  {
    SCOPED_TRACE("a single point");
    MLine& line = LineThrough({first});
    ExpectPoints(line.polygon2DPoints, {{first.x + kHalf, first.y}, {first.x - kHalf, first.y}});
    EXPECT_EQ(line.mlineRendrer->positionCount(), 1);
    EXPECT_EQ(line.polygonCollider2D->pointCount(), 2);
    EXPECT_EQ(line.polygonCollider2D->shapeCount(), 0) << "two points have no area";
  }
  // Every direction has length 1, so the second point is always accepted.
  for (Vec2 direction : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(-0.6f, 0.8f)}) {
    SCOPED_TRACE(std::to_string(direction.x) + ", " + std::to_string(direction.y));
    MLine& line = LineThrough({first, first + direction});
    ASSERT_EQ(line.polygon2DPoints.size(), 4u);
    // Two points give the order R2 R1 L1 L2, so indices 1 and 2 belong to the first point.
    ExpectPoints(std::vector<Vec2>{line.polygon2DPoints[1], line.polygon2DPoints[2]},
                 {{first.x + kHalf, first.y}, {first.x - kHalf, first.y}});
  }
}

TEST_F(MLineTest, APointIsAddedOnlyWhenStrictlyFartherThanATenthFromTheLastAddedPoint) {
  struct Case {
    const char* name;
    std::vector<Vec2> offered;
    std::vector<Vec2> kept;
  };
  // In the slow stroke, 0.12 is kept because it is 0.12 from 0. Then 0.18 and 0.21 are only 0.06
  // and 0.09 from 0.12 and are dropped, and 0.25 is kept at 0.13. Measuring from the last offered
  // point would keep nothing after the first.
  const std::vector<Case> cases = {
      {"exactly 0.1 to the right", {{0, 0}, {0.1f, 0}}, {{0, 0}}},
      {"exactly 0.1 down", {{0, 0}, {0, -0.1f}}, {{0, 0}}},
      {"the same point again", {{0, 0}, {0, 0}}, {{0, 0}}},
      {"just past 0.1", {{0, 0}, {0.1001f, 0}}, {{0, 0}, {0.1001f, 0}}},
      {"a slow stroke counts from the last added point, not the last offered",
       {{0, 0}, {0.06f, 0}, {0.12f, 0}, {0.18f, 0}, {0.21f, 0}, {0.25f, 0}},
       {{0, 0}, {0.12f, 0}, {0.25f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MLine& line = LineThrough(c.offered);
    EXPECT_EQ(line.mpoints, c.kept);
    EXPECT_EQ(line.mlineRendrer->positionCount(), static_cast<int>(c.kept.size()));
    // Each kept point adds one right and one left edge point, and a dropped point adds neither.
    EXPECT_EQ(line.polygonCollider2D->pointCount(), 2 * static_cast<int>(c.kept.size()));
  }
}

TEST_F(MLineTest, EveryLineTakesHalfTheLatestLinesEndWidthAsItsBandWidth) {
  engine::Object& tapered = scene().CreateObject("Tapered");
  auto& renderer = tapered.AddComponent<engine::LineRenderer>();
  renderer.startWidth = 1.0f;
  renderer.endWidth = 0.4f;
  tapered.AddComponent<engine::PolygonCollider2D>();
  // The renderer and its widths must be in place first: halfWidth is already 0.4 / 2 = 0.2 right
  // after this call, with no frame in between.
  MLine& first = tapered.AddComponent<MLine>();
  EXPECT_FLOAT_EQ(MLine::halfWidth, 0.2f) << "the end width, not the start width";
  first.Updateline({0, 0});
  ExpectPoints(first.polygon2DPoints, {{0.2f, 0}, {-0.2f, 0}});

  // Creating this line overwrites the shared half width, so the first line's next point is offset
  // by kHalf instead of 0.2.
  NewLine();  // the game's template, made while the first line is still drawn
  first.Updateline({1, 0});
  ExpectPoints(std::vector<Vec2>{first.polygon2DPoints.front(), first.polygon2DPoints.back()}, {{1, -kHalf}, {1, kHalf}});
}

struct SkinCase {
  int skin;
  engine::Color color;
  friend void PrintTo(const SkinCase& c, std::ostream* out) { *out << "skin " << c.skin; }
};

class MLineColour : public MLineTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(MLineColour, TheWholeLineHasTheSelectedSkinsColourInFixedMode) {
  // Set before the line exists, since its colour is checked without running a frame.
  PreferenceManager::SetSelectedLine(GetParam().skin);
  engine::LogCapture log;
  const MLine& line = NewLine();
  EXPECT_TRUE(log.Contains("Selected Line : " + std::to_string(GetParam().skin)));
  const engine::Gradient& gradient = line.mlineRendrer->colorGradient;
  EXPECT_EQ(gradient.mode, engine::GradientMode::Fixed);
  ASSERT_EQ(gradient.colorKeys().size(), 1u);
  EXPECT_EQ(gradient.colorKeys()[0].time, 1.0f);
  // Opacity is held in the alpha keys, so the colour key is compared with its alpha forced to 1.
  EXPECT_EQ(gradient.colorKeys()[0].color.WithAlpha(1.0f), GetParam().color);
  ASSERT_EQ(gradient.alphaKeys().size(), 1u);
  EXPECT_EQ(gradient.alphaKeys()[0].time, 1.0f);
  EXPECT_EQ(gradient.alphaKeys()[0].alpha, line.alpha);
  // A single fixed key at time 1 has to colour everything before it too, down to time 0.
  for (float along : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(gradient.Evaluate(along), GetParam().color) << along;
  const bool known = GetParam().skin >= 0 && GetParam().skin <= 5;
  EXPECT_EQ(log.Contains("has no colour"), !known) << "a skin outside the table is reported";
}

constexpr float k(int channel) { return static_cast<float>(channel) / 255.0f; }

// Skins 6 and -1 lie on either side of the table and get the same black as skin 0; only the log
// message tells them apart.
INSTANTIATE_TEST_SUITE_P(Skins, MLineColour,
                         ::testing::Values(SkinCase{0, {0, 0, 0, 1}}, SkinCase{1, {0, k(191), 1, 1}},
                                           SkinCase{2, {1, k(140), 0, 1}}, SkinCase{3, {0, 1, 0, 1}},
                                           SkinCase{4, {1, 0, 0, 1}}, SkinCase{5, {k(128), 0, k(128), 1}},
                                           SkinCase{6, {0, 0, 0, 1}}, SkinCase{-1, {0, 0, 0, 1}}));

}  // namespace
}  // namespace game
