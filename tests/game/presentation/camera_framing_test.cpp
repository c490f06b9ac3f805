/*
 * Checks two camera components: one sizes an orthographic camera from the screen's shape during
 * its first frames, the other follows a target smoothly. The sizing tests register a Screen
 * service, load a camera with a placeholder size of 5 and compare the size and the log lines after
 * some frames. The follow tests start the camera at its resting point, disturb the target or the
 * offsets, and compare the position with the expected curve or end point. The sizing tests change
 * the same Screen object while frames run to show that it is read again.
 */
#include "game/presentation/camera_framing.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

struct ScreenCase {
  const char* name;
  int width;
  int height;
  float size;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it has to stay in the namespace of ScreenCase.
void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

class CameraSizingTest : public testing::PresentationTest {
 protected:
  engine::Camera& LoadOn(int width, int height) {
    // The screen gets its measures before Load, so they are in place when the components first
    // run.
    auto& screen = engine_.services().Emplace<engine::Screen>();
    screen.width = width;
    screen.height = height;
    engine::Object& object = Load([](engine::Object& o) {
      // None of the expected sizes is 5, so a setter that did nothing would fail the size checks.
      o.AddComponent<engine::Camera>().orthographicSize = 5.0f;
      o.AddComponent<CameraSizeSetter>();
    });
    return *object.GetComponent<engine::Camera>();
  }
};

// The parameter interface is added here and not in the base, because the base also serves plain
// TEST_F tests that take no parameter.
class CameraSizeSetterTest : public CameraSizingTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraSizeSetterTest, TheSizeFollowsTheScreensShape) {
  engine::Camera& camera = LoadOn(GetParam().width, GetParam().height);
  RunFrames(1);
  EXPECT_NEAR(camera.orthographicSize, GetParam().size, 0.01f);
}

// The name generator's result becomes part of the test name, so the case names must be unique and
// hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, CameraSizeSetterTest,
                         ::testing::Values(ScreenCase{"Tall1080x2220", 1080, 2220, 32.0f},
                                           ScreenCase{"Taller1080x2400", 1080, 2400, 34.09f},
                                           ScreenCase{"Phone1080x2340", 1080, 2340, 33.43f},
                                           ScreenCase{"Phone16by9", 1080, 1920, 27.65f},
                                           ScreenCase{"Wide1200x2000", 1200, 2000, 25.5f},
                                           ScreenCase{"Landscape1920x1080", 1920, 1080, 27.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraSizingTest, ItSizesOnTheFirstTwentyOneFramesWithThreeLogLinesEachThenStops) {
  engine::LogCapture log;
  engine::Camera& camera = LoadOn(1080, 2220);
  RunFrames(21);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 32.0f);
  camera.orthographicSize = 7.0f;  // a later change is left alone
  RunFrames(10);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 7.0f);
  int resolution = 0, ratio = 0, size = 0;
  for (const std::string& line : log.lines()) {
    resolution += line == "Resolution: 1080 x 2220 @ 60Hz";
    // 1080 / 2220 is 0.48648648..., shown with seven significant digits.
    ratio += line == "Resolution ratio: 0.4864865";
    size += line == "Size : 32";
  }
  EXPECT_EQ(resolution, 21);
  EXPECT_EQ(ratio, 21);
  EXPECT_EQ(size, 21);
}

TEST_F(CameraSizingTest, AScreenThatChangesShapeWhileSizingIsSizedAndLoggedAsItIsNow) {
  engine::LogCapture log;
  engine::Camera& camera = LoadOn(1080, 2220);
  // The test runs four frames in all, well inside the 21 in which the size is still being set.
  RunFrames(2);
  auto& screen = engine_.services().Get<engine::Screen>();
  screen.width = 1920;
  screen.height = 1080;
  RunFrames(1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 27.3f);
  EXPECT_TRUE(log.Contains("Resolution: 1920 x 1080 @ 60Hz"));
  screen.width = 1080;
  screen.height = 2400;
  RunFrames(1);
  EXPECT_NEAR(camera.orthographicSize, 34.09f, 0.01f);
  // The size comes last among a frame's three log lines, so it is the final line captured.
  EXPECT_EQ(log.lines().back(), "Size : 34.08929");
}

TEST_F(CameraSizingTest, ALandscapeSixteenByNineScreenLogsNoSize) {
  engine::LogCapture log;
  LoadOn(1920, 1080);
  RunFrames(3);
  // A screen of this shape still gets its size, 27.3 in the cases above; it is just the size line
  // that is missing from the log.
  EXPECT_FALSE(log.Contains("Size : "));
  EXPECT_TRUE(log.Contains("Resolution ratio: 1.777778"));
}

class CameraFollowTest : public testing::PresentationTest {
 protected:
  /// A camera following "Target"; both at rest where the follow point of a target at the origin is.
  void LoadFollower() {
    Load([this](engine::Object& o) {
      target_ = &o.scene().CreateObject("Target");
      o.transform().SetPosition(CameraFollow::kFollowPoint);
      o.AddComponent<CameraFollow>().target = *target_;
    });
    camera_ = engine_.scenes().activeScene()->Find("Mover");
  }

  engine::Object* target_ = nullptr;
  engine::Object* camera_ = nullptr;
};

TEST_F(CameraFollowTest, ASuddenJumpIsCoveredAboutFiftyNinePercentInASmoothTimeAndNeverPassed) {
  LoadFollower();
  RunFrames(1);
  target_->transform().SetPosition({10, 0, 0});
  float farthest = 0.0f;
  for (int frame = 0; frame < 15; ++frame) {  // 0.3 s
    RunFrames(1);
    farthest = std::max(farthest, camera_->transform().position().x);
  }
  // This is a critically damped approach, 1 - (1 + 2t/T) * exp(-2t/T), at t = T: 1 - 3 * exp(-2)
  // is about 0.594, so x should be near 5.94 after 15 frames.
  EXPECT_NEAR(camera_->transform().position().x, 10.0f * (1.0f - 3.0f * std::exp(-2.0f)), 0.3f);
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames(1);
    farthest = std::max(farthest, camera_->transform().position().x);
  }
  // The maximum is taken after each frame since the jump, so an overshoot that later settled back
  // would still fail.
  EXPECT_LE(farthest, 10.0f);
  EXPECT_NEAR(camera_->transform().position().x, 10.0f, 1e-3f);
}

TEST_F(CameraFollowTest, TheFollowPointIsTakenInTheTargetsOwnAxesLessTheOffsets) {
  LoadFollower();
  camera_->GetComponent<CameraFollow>()->offsets = {1, 0, 0};
  target_->transform().SetLocalEulerAngles({0, 0, 90});
  RunFrames(300);
  const engine::Vec3 at = camera_->transform().position();
  // Turning the target 90 degrees about z carries its up, (0, 5), to (-5, 0). The offset is then
  // subtracted in world axes, giving -6; had it turned with the target, x would stay -5 and y
  // would be -1.
  EXPECT_NEAR(at.x, -5.0f - 1.0f, 1e-3f) << "up turned to the left";
  EXPECT_NEAR(at.y, 0.0f, 1e-3f);
  EXPECT_NEAR(at.z, -10.0f, 1e-3f);
}

}  // namespace
}  // namespace game
