/*
 * Checks how a camera maps between screen pixels and world points, and which camera Camera::main
 * picks. The mapping tests place a camera through the fixture, then compare hand-worked points,
 * mostly in both directions. The last test switches cameras on and off in one scene, so each check
 * builds on the state left by the one before.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderFixture;

class CameraTest : public RenderFixture {};

// Compares each axis on its own to within 0.001, so a failure shows the case and the axis that is
// off.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A 200 x 200 screen, size 10: 10 pixels a unit, the camera at (3, 4) sees x -7..13, y -6..14.
TEST_F(CameraTest, ScreenCornersAndCentreMapToTheVisibleWorldWithBottomLeftOrigin) {
  Camera& camera = AddCamera({}, 10.0f, {3, 4});
  struct Case {
    const char* where;
    Vec3 screen, world;
  };
  // Screen z is the distance in front of the camera, which sits at world z -10, so 10 lands on
  // world z 0. For the left edge, x is 3 + (0 - 100) / 10 = -7.
  const Case cases[] = {
      {"bottom-left", {0, 0, 10}, {-7, -6, 0}},
      {"bottom-right", {200, 0, 10}, {13, -6, 0}},
      {"top-left", {0, 200, 10}, {-7, 14, 0}},
      {"top-right", {200, 200, 10}, {13, 14, 0}},
      {"centre", {100, 100, 10}, {3, 4, 0}},
      {"z 0 is the camera's plane", {100, 100, 0}, {3, 4, -10}},
  };
  for (const Case& c : cases) {
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, c.where);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, c.where);
  }
}

TEST_F(CameraTest, RotatedCameraTurnsTheViewAndMapsBothWays) {
  Camera& camera = AddCamera({}, 10.0f);
  // A quarter turn about z swings the camera's up from +y to -x, so the top centre, 100 pixels or
  // 10 units up, lands at x -10.
  camera.transform().SetEulerAngles({0, 0, 90});
  // Screen "up" now points along world -x.
  ExpectNear(camera.ScreenToWorldPoint({100, 200, 10}), {-10, 0, 0}, "top centre");
  ExpectNear(camera.WorldToScreenPoint({-10, 0, 0}), {100, 200, 10}, "back again");
}

TEST_F(CameraTest, RenderTextureSetsThePixelSizeAndAspect) {
  Camera& camera = AddCamera({}, 10.0f);
  EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
  camera.targetTexture = std::make_shared<RenderTexture>(512, 512);
  EXPECT_EQ(camera.pixelWidth(), 512);
  // Size 10 is half the visible height, so 512 pixels span 20 units: 512 / 20 = 25.6.
  EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 25.6f);
  ExpectNear(camera.ScreenToWorldPoint({512, 512, 10}), {10, 10, 0}, "texture top-right");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera& untagged = AddCamera({});
  // Added first, so only its tag keeps main from choosing it.
  untagged.gameObject().SetTag("Untagged");
  Camera& first = AddCamera({});
  Camera& second = AddCamera({});
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  first.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &first) << "first in the scene, though enabled last";
  first.SetEnabled(false);
  // A disabled camera and one on an inactive object are both passed over, which leaves main with
  // no candidate.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
