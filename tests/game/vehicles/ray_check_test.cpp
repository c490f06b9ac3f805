/*
 * Places a wall to the left of a ray and checks how RayCheck counts the steps in which it is hit,
 * and that the car breaks once the count passes its limit. The car stands 20 units away, so only
 * the count can break it.
 */
#include "game/vehicles/ray_check.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

class RayCheckTest : public VehicleTest {
 protected:
  /// The ray check at the origin with a wall `distance` to its left; a held car far to the right.
  void LoadWall(const char* tag, float distance) {
    Load([=, this](engine::Scene& scene) {
      car_ = &Car(scene, {20.0f, 0.0f});
      // Half the wall's width is added so that its near face, not its centre, is at the distance:
      // for 3.0 the centre is at -3.5 and the face at -3.0.
      Box(scene, "Wall", tag, {-distance - 0.5f, 0.0f}, {1.0f, 4.0f});
      engine::Object& point = scene.CreateObject("RayPoint");
      auto& check = scene.CreateObject("RayCheck").AddComponent<RayCheck>();
      check.rayPoint = point;
      check_ = &check;
    });
  }

  engine::Handle<CarControllerDB> car_;
  engine::Handle<RayCheck> check_;
};

TEST_F(RayCheckTest, CountsEveryStepWithGroundOrALineWithinReachToTheLeft) {
  struct Case {
    const char* tag;
    float distance;
    bool counts;
  };
  for (const Case& c : {Case{"Ground", 3.0f, true}, Case{"line", 4.9f, true}, Case{"Ground", 5.5f, false},
                        Case{"obstacle", 3.0f, false}}) {
    SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.distance));
    LoadWall(c.tag, c.distance);
    // Loading has already run frames that may have counted, so only the difference is compared.
    const int before = check_->count;
    Run(10 * kStep);
    EXPECT_EQ(check_->count - before, c.counts ? 10 : 0);
  }
}

TEST_F(RayCheckTest, BreaksTheCarOnlyPastAThousandCountedSteps) {
  LoadWall("Ground", 3.0f);
  while (check_->count < RayCheck::kStepsToDestroy) Run(kStep);
  // The loop stops with the count at the limit, which is still allowed; the next step goes past
  // it.
  EXPECT_FALSE(car_->isCarLose);
  Run(kStep);
  EXPECT_TRUE(car_->isCarLose);
}

}  // namespace
}  // namespace game::testing
