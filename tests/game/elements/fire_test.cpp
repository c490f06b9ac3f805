#include "game/elements/fire.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/elements/hazard_prefabs.h"
#include "tests/game/elements/hazard_fixture.h"

namespace game::testing {
namespace {

constexpr double kTolerance = kStep + 1e-3;

using FireTest = HazardTest;

TEST_F(FireTest, ACarInTheFireIsLostAndTheFireRunsTheWholeDestruction) {
  engine::Handle<engine::Object> fire;
  LoadLevel([&](engine::Scene& scene) { fire = &Place(scene, FirePrefab({3.0f, 1.6f}), {0.0f, kGroundTop + 0.8f}); });
  PreferenceManager::SetCurrentLevel(4);
  Timeline timeline;
  timeline.Watch("destruction", [this] { return Lost(); });
  timeline.Watch("failed panel", [this] { return Shown(manager().levelFailedPanel); });
  timeline.Watch("fail reported", [this] { return !progressions_.empty(); });
  timeline.Watch("car destroyed", [this] { return !car_; });
  Run(0.5f);
  EXPECT_FALSE(Lost()) << "a held car above the flames";
  car_->moveTheCar(true);
  Run(6.0f, [&] { timeline.Sample(now()); });

  ASSERT_TRUE(timeline.Held("destruction"));
  EXPECT_EQ(std::count(lines_.begin(), lines_.end(), "Destroyed by Fire Trigger"), 1);
  EXPECT_NEAR(timeline.Since("destruction", "failed panel"), 1.5, kTolerance);
  EXPECT_NEAR(timeline.Since("destruction", "fail reported"), 3.0, kTolerance);
  EXPECT_NEAR(timeline.Since("destruction", "car destroyed"), 5.0, kTolerance);
  EXPECT_EQ(progressions_, std::vector<std::string>{"Fail Level4"});
  EXPECT_TRUE(fire->activeSelf());
}

}  // namespace
}  // namespace game::testing
