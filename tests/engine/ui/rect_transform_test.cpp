/*
 * Checks how a RectTransform computes its rectangle from anchors, pivot, position and size. The
 * parameterised cases call LayOut on a lone RectTransform with a given parent rect, so neither
 * scene nor canvas is involved. The last test reads screenRect through a real hierarchy, where the
 * canvas scale and the object's own scale come in too.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::UiWorld;

// Each case must set all five inputs, because the test copies every one of them onto the
// RectTransform.
struct LayoutCase {
  std::string name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect expected;  ///< inside a parent spanning (100,200)-(300,600)
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Each edge is its anchor's point in the parent, moved by the position and then by the pivot's
// share of sizeDelta. For StretchedAcrossTopBar the top is 600 - 10 = 590, as pivot y is 1, and
// the bottom is 590 - 50 = 540.
TEST_P(RectLayoutTest, LaysOutInsideTheParentRect) {
  const LayoutCase& c = GetParam();
  RectTransform rect;
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  rect.anchoredPosition = c.anchoredPosition;
  rect.sizeDelta = c.sizeDelta;
  const UiRect laidOut = rect.LayOut({{100, 200}, {300, 600}});
  EXPECT_EQ(laidOut.min, c.expected.min);
  EXPECT_EQ(laidOut.max, c.expected.max);
}

// With separate anchors sizeDelta adds to the stretched size, so negative values make margins: -20
// across, with a centred pivot, takes 10 off each side. With equal anchors it is the size itself.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {{180, 390}, {220, 410}}},
        LayoutCase{"PointMovedByPosition", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -30}, {40, 20},
                   {{190, 360}, {230, 380}}},
        LayoutCase{"BottomLeftPivotAtTopRightAnchor", {1, 1}, {1, 1}, {0, 0}, {0, 0}, {40, 20}, {{300, 600}, {340, 620}}},
        LayoutCase{"TopRightPivotAtBottomLeftAnchor", {0, 0}, {0, 0}, {1, 1}, {0, 0}, {40, 20}, {{60, 180}, {100, 200}}},
        LayoutCase{"StretchedFully", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{100, 200}, {300, 600}}},
        LayoutCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{110, 220}, {290, 580}}},
        LayoutCase{"StretchedAcrossTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 50}, {{100, 540}, {300, 590}}},
        LayoutCase{"StretchedUnevenPivotShift", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {0, 0}, {{105, 205}, {305, 605}}}),
    [](const auto& info) { return info.param.name; });

TEST(RectTransform, NestedElementsLayOutInTheirParentAndCanvasScale) {
  UiWorld ui;
  Object* inner = nullptr;
  Object* panel = nullptr;
  ui.Load([&](Scene& scene) {
    Object& canvas = UiWorld::MakeCanvas(scene);
    panel = &UiWorld::MakeElement(canvas, "Panel", {0, 0}, {400, 600});  // centred, canvas units
    inner = &UiWorld::MakeElement(*panel, "Inner", {0, 0}, {0, 0});
    auto& rect = *inner->GetComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0.5f, 1};
    rect.sizeDelta = {-100, -100};  // the panel's left half with 50-unit margins
  });
  // The canvas is 1080x1920 units shown at 0.1 pixel per unit.
  const UiRect panelRect = panel->GetComponent<RectTransform>()->screenRect();
  // Half of 400x600 units is 20x30 pixels, taken from and added to the screen centre (54,96).
  EXPECT_FLOAT_EQ(panelRect.min.x, 34.0f);
  EXPECT_FLOAT_EQ(panelRect.min.y, 66.0f);
  EXPECT_FLOAT_EQ(panelRect.max.x, 74.0f);
  EXPECT_FLOAT_EQ(panelRect.max.y, 126.0f);
  const UiRect innerRect = inner->GetComponent<RectTransform>()->screenRect();
  // The inner element is 200 - 100 = 100 units wide and 600 - 100 = 500 high, starting 50 units
  // inside the panel: 34 + 5 = 39 and 66 + 5 = 71.
  EXPECT_FLOAT_EQ(innerRect.min.x, 39.0f);
  EXPECT_FLOAT_EQ(innerRect.min.y, 71.0f);
  EXPECT_FLOAT_EQ(innerRect.max.x, 49.0f);
  EXPECT_FLOAT_EQ(innerRect.max.y, 121.0f);

  // Scaling the panel about its centre shrinks it and its children towards that centre.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  const UiRect shrunk = panel->GetComponent<RectTransform>()->screenRect();
  EXPECT_FLOAT_EQ(shrunk.min.x, 44.0f);
  EXPECT_FLOAT_EQ(shrunk.max.y, 111.0f);
  const UiRect innerShrunk = inner->GetComponent<RectTransform>()->screenRect();
  // Distances to the centre x = 54 are halved: 39 was 15 away and is now 7.5 away, and 49 goes
  // from 5 to 2.5.
  EXPECT_FLOAT_EQ(innerShrunk.min.x, 46.5f);
  EXPECT_FLOAT_EQ(innerShrunk.max.x, 51.5f);
  EXPECT_FLOAT_EQ(inner->GetComponent<RectTransform>()->size().x, 100.0f) << "layout size ignores scale";
}

}  // namespace
}  // namespace engine
