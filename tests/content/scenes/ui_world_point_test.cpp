// The world point under a UI element follows every change of what it is worked out from.

#include "content/scenes/ui_world_point.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A camera over the level, and a canvas with a panel holding the element that marks the point.
class UiWorldPointTest : public ::testing::Test {
 public:
  // Builds the camera, the canvas and the panel before adding UiWorldPoint to the innermost
  // element, then runs one frame so that the point has been placed once before a test changes
  // anything.
  UiWorldPointTest() {
    engine_.services().Emplace<engine::Screen>(engine::Screen{540, 1110});
    engine::Object& cameraObject = scene_.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    camera_->orthographicSize = 16.0f;
    engine::Object& canvasObject = scene_.CreateObject("Canvas");
    canvas_ = &canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::RectTransform>().StretchToParent();
    panel_ = &canvasObject.CreateChild("Panel");
    panelRect_ = &panel_->AddComponent<engine::RectTransform>();
    panelRect_->sizeDelta = {400, 200};
    panelRect_->anchoredPosition = {-100, -300};
    point_ = &panel_->CreateChild("Point");
    pointRect_ = &point_->AddComponent<engine::RectTransform>();
    pointRect_->anchoredPosition = {100, 50};
    pointRect_->sizeDelta = {50, 50};
    point_->AddComponent<UiWorldPoint>();
    engine_.RunFrame(kFrame);
  }
  /// Where the camera shows the element's centre, worked out from scratch.
  engine::Vec3 Expected() const {
    // Uses the element's present rectangle and the camera's present settings, with nothing
    // remembered between calls. The camera stands at z = -10, so the depth passed is 10, the
    // distance to the plane z = 0.
    const engine::Vec2 centre = pointRect_->screenRect().center();
    return camera_->ScreenToWorldPoint({centre.x, centre.y, -camera_->transform().position().z});
  }

  // These members are public because the lambdas in the table of changes are not part of the
  // fixture, yet they alter its camera, canvas and rectangles directly.
  engine::Engine engine_;
  engine::Scene scene_{"test", 0, engine_.world()};
  engine::Camera* camera_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  engine::Object* panel_ = nullptr;
  engine::RectTransform* panelRect_ = nullptr;
  engine::Object* point_ = nullptr;
  engine::RectTransform* pointRect_ = nullptr;
};

// One way to disturb the setup, applied to the running fixture between two frames.
struct Change {
  const char* name;
  std::function<void(UiWorldPointTest&)> make;
  // False when the right answer is the old place, as when something else moves the point and the
  // component has to bring it back.
  bool movesThePoint = true;
};
void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

class UiWorldPointChangeTest : public UiWorldPointTest, public ::testing::WithParamInterface<Change> {};

// First makes sure the point agrees with the camera, then applies the change and allows a single
// frame for catching up. The expected place is worked out after that frame, so it includes
// whatever the frame itself moved.
TEST_P(UiWorldPointChangeTest, ThePointLandsUnderTheElementAgainAfterTheChange) {
  const engine::Vec3 before = point_->transform().position();
  ASSERT_LT(glm::length(before - Expected()), 1e-4f);
  GetParam().make(*this);
  engine_.RunFrame(kFrame);
  EXPECT_LT(glm::length(point_->transform().position() - Expected()), 1e-4f);
  // Guards the table itself: a change with no effect on the answer would let a component that
  // never updates pass. The 1e-3 asked for here is ten times the error allowed above, so rounding
  // cannot pass for movement.
  if (GetParam().movesThePoint) {
    EXPECT_GT(glm::length(point_->transform().position() - before), 1e-3f);
  }
}

// Each entry alters a single input: the camera, its target, the screen, the canvas, the panel, the
// element or its parent. PanelTweensAcross is still under way when checked, with one frame of 1/60
// s gone out of 0.1 s, so the point has to use the position the tween reached in that same frame.
// PanelSlides takes the anchored x from -100 to -20.
INSTANTIATE_TEST_SUITE_P(
    Changes, UiWorldPointChangeTest,
    ::testing::Values(
        Change{"CameraMoves", [](UiWorldPointTest& t) { t.camera_->transform().Translate({3, 1, 0}); }},
        Change{"CameraZooms", [](UiWorldPointTest& t) { t.camera_->orthographicSize = 20.0f; }},
        Change{"CameraDrawsIntoATexture",
               [](UiWorldPointTest& t) { t.camera_->targetTexture = std::make_shared<engine::RenderTexture>(300, 300); }},
        Change{"ScreenResizes",
               [](UiWorldPointTest& t) { t.engine_.services().Get<engine::Screen>() = engine::Screen{1080, 1920}; }},
        Change{"CanvasMatchesHeight", [](UiWorldPointTest& t) { t.canvas_->matchWidthOrHeight = 1.0f; }},
        Change{"PanelSlides",
               [](UiWorldPointTest& t) { t.panelRect_->SetAnchoredX(t.panelRect_->anchoredPosition.value().x + 80); }},
        Change{"PanelTweensAcross",
               [](UiWorldPointTest& t) { engine::MoveAnchored(t.engine_.tweens(), *t.panelRect_, {200, -300}, 0.1f); }},
        Change{"PanelGrows", [](UiWorldPointTest& t) { t.panel_->transform().SetLocalScale({2, 2, 1}); }},
        Change{"ElementPivots", [](UiWorldPointTest& t) { t.pointRect_->pivot = {0, 0}; }},
        Change{"MovedByAnythingElse", [](UiWorldPointTest& t) { t.point_->transform().SetPosition({9, 9, 0}); }, false},
        Change{"ElementMovesToAnotherParent",
               [](UiWorldPointTest& t) { t.point_->SetParent(&t.canvas_->gameObject(), false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::content
