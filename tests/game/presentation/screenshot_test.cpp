/*
 * Checks that Screenshot takes one picture of the car when Constants::levelEnd is raised, and none
 * when it has no car. LoadCapture builds a main camera, a red disc as the car, and a second camera
 * carrying the component. The flag works as a request: the capture clears it, so a flag that stays
 * raised shows that no capture took place. The renderer has to be installed before the scene
 * loads, which the fixture's constructor takes care of.
 */
#include "game/presentation/screenshot.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/state/constants.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

const engine::Color kSky{0.2f, 0.4f, 0.9f, 1.0f};
// Differs from the sky in every colour channel, so the middle pixel tells the car from the
// background.
const engine::Color kCarRed{0.9f, 0.1f, 0.1f, 1.0f};

/// A small headless screen; a red "car" disc far from the main camera, a capture camera on it.
class ScreenshotTest : public testing::PresentationTest {
 protected:
  ScreenshotTest() {
    // This is the size of the screen; the picture's own size comes from Screenshot::kPictureSize.
    engine::InstallRender(engine_, {.width = 64, .height = 64});
    // The flag is static, so one left raised by another test would set off a capture too early;
    // the destructor clears it for the tests that follow.
    Constants::levelEnd = false;
  }
  ~ScreenshotTest() override { Constants::levelEnd = false; }

  Screenshot& LoadCapture() {
    engine::Object& capture = Load([this](engine::Object& o) {
      engine::Scene& scene = o.scene();
      engine::Object& main = scene.CreateObject("Main Camera");
      main.SetTag("MainCamera");
      main.transform().SetPosition({0, 0, -10});
      main.AddComponent<engine::Camera>().backgroundColor = kSky;
      car_ = &scene.CreateObject("Car");
      // The capture camera starts at the origin with a size of 4, so the car can fill the middle
      // of the picture only if the component brings the camera to it.
      car_->transform().SetPosition({40, 0, 0});
      auto& picture = car_->AddComponent<engine::SpriteRenderer>();
      picture.sprite = engine::Sprite::Circle(3.0f);
      picture.color = kCarRed;
      auto& camera = o.AddComponent<engine::Camera>();
      camera.orthographicSize = 4.0f;
      o.AddComponent<Screenshot>();
    });
    return *capture.GetComponent<Screenshot>();
  }

  engine::Object* car_ = nullptr;
};

TEST_F(ScreenshotTest, OnTheLevelEndItCapturesOneOpaqueFrameOfTheCarAndSwitchesOff) {
  engine::LogCapture log;
  Screenshot& shot = LoadCapture();
  Run(0.4f);                        // past the search for the car
  shot.player = *car_;              // the scene has no car controller: point it at the disc
  RunFrames(1);
  EXPECT_FALSE(shot.cam->enabled()) << "draws nothing before the capture";
  Constants::levelEnd = true;
  // A single frame must cover the whole capture: rendering, clearing the flag, letting go of the
  // target and switching the camera off.
  RunFrames(1);
  // The lines below dereference the picture, so the test stops here when there is none.
  ASSERT_NE(shot.endSprite, nullptr);
  EXPECT_EQ(shot.endSprite->width(), Screenshot::kPictureSize);
  EXPECT_EQ(shot.endSprite->height(), Screenshot::kPictureSize);
  EXPECT_FALSE(Constants::levelEnd);
  EXPECT_EQ(shot.takeSnap, SnapState::Done);
  EXPECT_FALSE(shot.cam->enabled());
  EXPECT_EQ(shot.cam->targetTexture, nullptr) << "the temporary target is let go";
  EXPECT_TRUE(log.Contains("Screenshot taken"));
  const engine::Image pixels = shot.render->ReadPixels();
  EXPECT_EQ(pixels.At(256, 256), engine::Rgba8::From(kCarRed)) << "the car in the middle";

  Constants::levelEnd = true;  // a second raise: the capture happened already
  RunFrames(2);
  // Done is final; a second capture would have cleared the flag as the first one did.
  EXPECT_TRUE(Constants::levelEnd);
  EXPECT_FALSE(shot.cam->enabled());
}

TEST_F(ScreenshotTest, WithoutACarItNeverCapturesAndTheFlagStaysRaised) {
  Screenshot& shot = LoadCapture();
  // The search for the car is over by now and has found nothing, so the raised flag meets an unset
  // player.
  Run(0.4f);
  Constants::levelEnd = true;
  RunFrames(3);
  EXPECT_EQ(shot.endSprite, nullptr);
  EXPECT_EQ(shot.takeSnap, SnapState::Idle);
  EXPECT_TRUE(Constants::levelEnd);
}

}  // namespace
}  // namespace game
