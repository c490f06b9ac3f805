/*
 * Exercises the rotating components by running frames of known length and comparing the angle
 * reached with one worked out by hand. Speeds given per second are checked at several frame rates,
 * while speeds given per frame are checked by counting frames. The delayed, repeating and
 * ping-pong variants are sampled on both sides of their timer edges. Angles are read from the
 * transform, and the components' own flags are read where the angle alone would not show the
 * state.
 */
#include "game/presentation/auto_rotate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

/// The angle in degrees between two rotations.
float DegreesBetween(engine::Quat a, engine::Quat b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. Rounding can lift the dot of two unit quaternions slightly above 1, where acos gives
  // NaN, hence the cap.
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  // The dot product is the cosine of half the angle, so the result is doubled: a dot of 0.7071
  // means 90 degrees.
  return glm::degrees(2.0f * std::acos(cosHalf));
}

class AutoRotateTest : public testing::PresentationTest {};

TEST_F(AutoRotateTest, TheDefaultSpinIsOneHundredDegreesASecondAboutXWhateverTheFrameRate) {
  struct FrameRate {
    int frames;
    float frame;
  };
  // Every row adds up to one second: 50 x 0.02, 20 x 0.05 and 144 x 1/144. The turn must therefore
  // be the same 100 degrees, and Load gives each row a new object at rest.
  for (const FrameRate rate : {FrameRate{50, 0.02f}, FrameRate{20, 0.05f}, FrameRate{144, 1.0f / 144.0f}}) {
    SCOPED_TRACE(rate.frames);
    engine::Object& spinner = Load([](engine::Object& object) { object.AddComponent<AutoRotate>(); });
    RunFrames(rate.frames, rate.frame);
    EXPECT_LT(DegreesBetween(spinner.transform().localRotation(), engine::EulerDegrees({100, 0, 0})), 0.05f);
  }
}

TEST_F(AutoRotateTest, AWorldSpaceSpinTurnsAboutTheWorldAxesOfATiltedObject) {
  engine::Object& spinner = Load([](engine::Object& object) {
    object.transform().SetLocalEulerAngles({0, 0, 90});
    auto& spin = object.AddComponent<AutoRotate>();
    spin.RotationSpace = Space::World;
    spin.RotationSpeed = {0, 45, 0};
  });
  RunFrames(50);
  // The world turn stands on the left, so it applies after the tilt. With the factors swapped, the
  // 45 degrees would go about the object's own tilted y axis.
  const engine::Quat expected = engine::EulerDegrees({0, 45, 0}) * engine::EulerDegrees({0, 0, 90});
  EXPECT_LT(DegreesBetween(spinner.transform().rotation(), expected), 0.05f);
}

TEST_F(AutoRotateTest, RotateSampleTurnsItsAnglePerFrameOnlyWhileSwitchedOn) {
  RotateSample* wheel = nullptr;
  engine::Object& object = Load([&](engine::Object& o) {
    wheel = &o.AddComponent<RotateSample>();
    wheel->rotation = {0, 0, 5};
  });
  RunFrames(3);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 0.0f, 1e-4f);
  wheel->forwardRotate = true;
  // Three frames of 5 degrees make 15. Were the speed taken per second, these 0.3 s would give
  // 1.5, so the longer frame tells the two apart.
  RunFrames(3, 0.1f);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 15.0f, 1e-3f) << "per frame, not per second";
}

TEST_F(AutoRotateTest, WithDelayItRestsSpinsThenSlowsDownToAStopOnZ) {
  AutoRotateWithDelay* spin = nullptr;
  engine::Object& object = Load([&](engine::Object& o) {
    spin = &o.AddComponent<AutoRotateWithDelay>();
    spin->RotationSpeed = {0, 0, 3};
    spin->SlowDownRate = {0, 0, 1};
    spin->initialDelay = 0.1f;
    spin->slowDownDelay = 0.1f;
    spin->restartDelay = 10.0f;
  });
  std::vector<float> turns;  // degrees turned in each frame
  float before = 0.0f;
  for (int frame = 0; frame < 20; ++frame) {
    RunFrames(1);
    const float now = object.transform().localEulerAngles().z;
    // Rounding to whole degrees removes float noise, so the searches below can compare with 3.0f
    // exactly.
    turns.push_back(std::round(now - before));
    before = now;
  }
  // A rest of 0.1 s, a spin of 0.1 s at 3 degrees a frame, then the slow-down: 2, 1, 0, 0 ...
  auto spinStart = std::find(turns.begin(), turns.end(), 3.0f);
  ASSERT_NE(spinStart, turns.end());
  // 0.1 s is five frames of 0.02 s; one frame either way is allowed for where the timer falls.
  EXPECT_NEAR(spinStart - turns.begin(), 5, 1) << "the rest";
  auto slowStart = std::find_if(spinStart, turns.end(), [](float turn) { return turn != 3.0f; });
  EXPECT_NEAR(slowStart - spinStart, 5, 1) << "the spin";
  // Four entries must remain before the range below is built, or it would run past the end.
  ASSERT_GE(turns.end() - slowStart, 4);
  EXPECT_EQ(std::vector<float>(slowStart, slowStart + 4), (std::vector<float>{2, 1, 0, 0}));
  EXPECT_TRUE(spin->isSlowingDown);
  EXPECT_EQ(spin->startSpeed, engine::Vec3(0, 0, 3));
}

TEST_F(AutoRotateTest, WithDelayALaterCycleRestoresTheSpeedAndSlowsDownDuringItsRest) {
  AutoRotateWithDelay* spin = nullptr;
  Load([&](engine::Object& o) {
    spin = &o.AddComponent<AutoRotateWithDelay>();
    spin->RotationSpeed = {0, 0, 3};
    spin->SlowDownRate = {0, 0, 1};
    spin->initialDelay = 0.2f;
    spin->slowDownDelay = 0.1f;
    spin->restartDelay = 0.1f;
  });
  // The first cycle takes 0.2 s of rest, 0.1 s of spin and 0.1 s of slowing, 0.4 s in all, so 0.44
  // s lies about two frames into the second rest.
  Run(0.44f);  // first cycle done, the second one's rest begun
  EXPECT_FALSE(spin->isRotating);
  EXPECT_TRUE(spin->isSlowingDown) << "never cleared";
  EXPECT_LT(spin->RotationSpeed.z, 3.0f) << "the rest decelerates from the restored start speed";
}

TEST_F(AutoRotateTest, RepeatingAutoRotateTurnsAtOnceAfterItsDelayAndThenEveryRepeat) {
  engine::Object& object = Load([](engine::Object& o) {
    auto& tick = o.AddComponent<RepeatingAutoRotate>();
    tick.rotateTo = {0, 0, 30};
    tick.startDelay = 0.5f;
    tick.repeatTime = 1.0f;
  });
  auto angle = [&] { return object.transform().localEulerAngles().z; };
  // The samples at 0.4, 0.6 and 1.6 s lie around the first turn at 0.5 s and the repeat at 1.5 s,
  // clear of the exact moments.
  Run(0.4f);
  EXPECT_NEAR(angle(), 0.0f, 1e-3f);
  Run(0.2f);
  EXPECT_NEAR(angle(), 30.0f, 1e-3f);
  Run(1.0f);
  EXPECT_NEAR(angle(), 60.0f, 1e-3f);
}

TEST_F(AutoRotateTest, RotateLoopPingPongsBetweenItsStartAndTargetAngles) {
  engine::Object& object = Load([](engine::Object& o) {
    auto& loop = o.AddComponent<RotateLoop>();
    loop.rotation = {0, 0, 40};
    loop.time = 1.0f;
    loop.type = LoopType::PingPong;
  });
  auto angle = [&] { return object.transform().localEulerAngles().z; };
  Run(1.0f);
  EXPECT_NEAR(angle(), 40.0f, 0.5f);
  Run(1.0f);
  EXPECT_NEAR(angle(), 0.0f, 0.5f);
  // The third leg goes forward again, and half of it is half of the 40 degrees.
  Run(0.5f);
  EXPECT_NEAR(angle(), 20.0f, 1.0f);
}

}  // namespace
}  // namespace game
