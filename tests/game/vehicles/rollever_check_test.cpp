/*
 * Drops a roof sensor onto ground of different tags and checks whether the car is broken. The
 * sensor is a separate falling box and the car is held 20 units away, so a loss can only come from
 * the sensor's call.
 */
#include "game/vehicles/rollever_check.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

TEST_F(VehicleTest, ARoofSensorBreaksTheCarOnGroundALineOrAnObstacleBeforeTheWin) {
  struct Case {
    const char* tag;
    bool levelComplete;
    bool fires;
  };
  // Winning spares the car from an obstacle but not from the ground.
  for (const Case& c : {Case{"Ground", false, true}, Case{"line", false, true}, Case{"obstacle", false, true},
                        Case{"obstacle", true, false}, Case{"Ground", true, true}, Case{"Untagged", false, false}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.levelComplete ? " after the win" : ""));
    lines_.clear();
    engine::Handle<RolleverCheck> sensor;
    engine::Handle<CarControllerDB> car;
    Load([&](engine::Scene& scene) {
      car = &Car(scene, {20.0f, 0.0f});
      Box(scene, "Below", c.tag, {0.0f, -1.0f}, {10.0f, 1.0f});
      engine::Object& roof = Box(scene, "Roof", "car", {0.0f, 0.0f}, {1.0f, 0.2f});
      roof.AddComponent<engine::Rigidbody2D>();
      sensor = &roof.AddComponent<RolleverCheck>();
    });
    // Set after loading, while the roof still has most of its 0.4 fall ahead.
    Constants::levelComplete = c.levelComplete;
    Run(1.0f);
    EXPECT_EQ(sensor->fTime, c.fires);
    EXPECT_EQ(car->isCarLose, c.fires);
    EXPECT_EQ(!lines_.empty() && lines_.back() == "Rollover check destroy call by :Below", c.fires);
  }
}

}  // namespace
}  // namespace game::testing
