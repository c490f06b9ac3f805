/*
 * Tests when a fire takes a car and what follows. One test drops a car into the flames and times
 * the whole loss sequence, from the lost flag through the failed panel and the report to the car's
 * destruction. The other holds a small car at fixed places around a larger fire to find where its
 * burning area ends.
 */
#include "game/elements/fire.h"

#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/elements/hazard_prefabs.h"
#include "tests/game/elements/elements_fixture.h"
#include "tests/game/elements/hazard_fixture.h"

namespace game::testing {
namespace {

constexpr double kTolerance = kStep + 1e-3;

using FireTest = HazardTest;

TEST_F(FireTest, ACarInTheFireIsLostAndTheFireRunsTheWholeDestruction) {
  engine::Handle<engine::Object> fire;
  // The fire is 1.6 high and centred 0.8 above the ground, so it spans y = -0.5 to 1.1, below the
  // car held at 2.5.
  LoadLevel([&](engine::Scene& scene) { fire = &Place(scene, FirePrefab({3.0f, 1.6f}), {0.0f, kGroundTop + 0.8f}); });
  // Must be set before the loss, as the report names this level.
  PreferenceManager::SetCurrentLevel(4);
  Timeline timeline;
  timeline.Watch("destruction", [this] { return Lost(); });
  timeline.Watch("failed panel", [this] { return Shown(manager().levelFailedPanel); });
  timeline.Watch("fail reported", [this] { return !progressions_.empty(); });
  timeline.Watch("car destroyed", [this] { return !car_; });
  Run(0.5f);
  EXPECT_FALSE(Lost()) << "a held car above the flames";
  car_->moveTheCar(true);
  // Six seconds cover the fall and the 5 seconds from the loss to the car's destruction.
  Run(6.0f, [&] { timeline.Sample(now()); });

  ASSERT_TRUE(timeline.Held("destruction"));
  // The car stays in the flames for seconds, yet the destruction may start only once.
  EXPECT_EQ(std::count(lines_.begin(), lines_.end(), "Destroyed by Fire Trigger"), 1);
  EXPECT_NEAR(timeline.Since("destruction", "failed panel"), 1.5, kTolerance);
  EXPECT_NEAR(timeline.Since("destruction", "fail reported"), 3.0, kTolerance);
  EXPECT_NEAR(timeline.Since("destruction", "car destroyed"), 5.0, kTolerance);
  EXPECT_EQ(progressions_, std::vector<std::string>{"Fail Level4"});
  // Unlike the bomb, the fire stays active, and its sequence gets past the failed panel to the
  // end.
  EXPECT_TRUE(fire->activeSelf());
}

/// Where a small car stands against a fire 3 wide and 4 high centred at the origin, and whether the
/// fire takes it: only the drawn flames burn, not the empty corners of the fire's area.
struct FireReach {
  const char* name;
  engine::Vec2 at;
  bool burns;
};
void PrintTo(const FireReach& reach, std::ostream* out) { *out << reach.name; }

class FireReachTest : public ElementsTest, public ::testing::WithParamInterface<FireReach> {};

TEST_P(FireReachTest, OnlyTheDrawnFlamesBurn) {
  engine::Handle<CarControllerDB> car;
  Load([&](engine::Scene& scene) {
    scene.Instantiate(FirePrefab({3.0f, 4.0f}), engine::Vec3(0.0f));
    car = AddCar(scene, GetParam().at).GetComponent<CarControllerDB>();
  });
  // The car is never released, so only its overlap with the flames at its starting place decides
  // the result.
  Frames(10);
  ASSERT_TRUE(car);
  EXPECT_EQ(car->isCarLose, GetParam().burns);
}

// The fire's area reaches 1.5 sideways and 2 up and down. Both "Beside" places have their centres
// inside that rectangle, at (1.3, 1.7) and (1.35, -1.8), and must still not burn.
INSTANTIATE_TEST_SUITE_P(Places, FireReachTest,
                         ::testing::Values(FireReach{"InTheHeartOfTheFlames", {0.0f, -0.3f}, true},
                                           FireReach{"UnderTheTip", {0.0f, 1.5f}, true},
                                           FireReach{"BesideTheTipOnTheRim", {1.3f, 1.7f}, false},
                                           FireReach{"BesideTheLogs", {1.35f, -1.8f}, false},
                                           FireReach{"AboveTheTip", {0.0f, 2.2f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
