// The layout revision moves on for every way a UI layout can change, so that whatever is worked
// out from a layout and waits for the revision to move never keeps a stale answer.

#include "engine/ui/layout_value.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_tween.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::UiWorld;

/// A canvas holding one element, settled.
struct LaidOut {
  // Builds the scene before a test takes its first revision, so the changes made by construction
  // itself are not mistaken for the change under test.
  LaidOut() {
    ui.Load([&](Scene& scene) {
      canvasObject = &UiWorld::MakeCanvas(scene);
      element = UiWorld::MakeElement(*canvasObject, "Panel", {10, 20}, {30, 40}).GetComponent<RectTransform>();
    });
  }
  Canvas& canvas() const { return *canvasObject->GetComponent<Canvas>(); }

  UiWorld ui;
  Object* canvasObject = nullptr;
  RectTransform* element = nullptr;
};

// One way to alter a finished layout. `make` also runs a frame where the change needs one to show.
struct LayoutChange {
  const char* name;
  std::function<void(LaidOut&)> make;
};
void PrintTo(const LayoutChange& c, std::ostream* out) { *out << c.name; }

class UiLayoutRevisionTest : public ::testing::TestWithParam<LayoutChange> {};

// Compares for inequality alone, since one change may move the revision by more than one step.
// UiLayoutRevision takes no layout as argument, so nothing else may change a layout between the
// two reads.
TEST_P(UiLayoutRevisionTest, MovesOnWhenTheLayoutChanges) {
  LaidOut layout;
  const std::uint64_t before = UiLayoutRevision();
  GetParam().make(layout);
  EXPECT_NE(UiLayoutRevision(), before);
}

// Names become part of the test names, so they must be unique and free of spaces. The chained
// assignment to `pivot` and `anchorMax` covers a setting written from another setting, not just
// from a plain value.
INSTANTIATE_TEST_SUITE_P(
    Changes, UiLayoutRevisionTest,
    ::testing::Values(
        LayoutChange{"AnchorsWritten", [](LaidOut& l) { l.element->anchorMin = {0, 0}; }},
        LayoutChange{"OneAxisMoved", [](LaidOut& l) { l.element->SetAnchoredY(-5); }},
        LayoutChange{"CopiedFromAnotherSetting",
                     [](LaidOut& l) { l.element->pivot = l.element->anchorMax = Vec2(1, 1); }},
        LayoutChange{"StretchedToItsParent", [](LaidOut& l) { l.element->StretchToParent(); }},
        LayoutChange{"CanvasMatchesHeight", [](LaidOut& l) { l.canvas().matchWidthOrHeight = 1.0f; }},
        LayoutChange{"CanvasKeepsPixels",
                     [](LaidOut& l) { l.canvas().scaleMode = Canvas::ScaleMode::ConstantPixelSize; }},
        LayoutChange{"TweenedAcross",
                     [](LaidOut& l) {
                       // Starting the tween is not the change of interest. The frame after it
                       // moves the element from x = 10 towards 90, and that write has to count.
                       MoveAnchored(l.ui.engine.tweens(), *l.element, {90, 20}, 0.5f);
                       l.ui.Frame();
                     }},
        LayoutChange{"ElementAdded",
                     [](LaidOut& l) { l.canvasObject->CreateChild("New").AddComponent<RectTransform>(); }},
        LayoutChange{"ElementRemoved",
                     [](LaidOut& l) {
                       Destroy(*l.element);
                       // The revision is read after this frame, so the removal may take effect at
                       // any time up to its end.
                       l.ui.Frame();
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
