/*
 * Places a bomb in a level and follows what its contact causes, once with the ground and once with
 * the car. The bomb deactivates itself and leaves an explosion in both cases, but only the car's
 * contact loses the level.
 */
#include "game/elements/bomb.h"

#include <gtest/gtest.h>

#include "game/elements/hazard_prefabs.h"
#include "tests/game/elements/hazard_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;

// Timed events may be off by one simulation step, plus a millisecond for rounding.
constexpr double kTolerance = kStep + 1e-3;

class BombTest : public HazardTest {
 protected:
  Handle<Object> bomb_;
};

TEST_F(BombTest, ABombHangsUntilReleasedThenGoesOffHarmlesslyOnTheGroundAndItsBurstClearsAway) {
  // The car starts 16 units to the left, so the ground is what the released bomb meets.
  LoadLevel([this](engine::Scene& scene) { bomb_ = &Place(scene, BombPrefab(), {8.0f, 3.0f}); }, {-8.0f, 2.5f});
  car_->moveTheCar(true);
  Run(1.0f);
  ASSERT_TRUE(bomb_->activeSelf());
  EXPECT_FLOAT_EQ(bomb_->transform().position().y, 3.0f) << "it hangs where it was placed";

  Release(*bomb_);
  Run(1.0f);
  EXPECT_FALSE(bomb_->activeSelf());
  ASSERT_EQ(Explosions().size(), 1u);
  EXPECT_NEAR(Explosions()[0]->transform().position().x, 8.0f, 0.05f) << "the burst is where the bomb was";
  // The limit is y = 0.5, far below the release height of 3, so the bomb burst after falling.
  EXPECT_LT(Explosions()[0]->transform().position().y, kGroundTop + 1.0f);
  Run(5.0f);
  EXPECT_FALSE(Lost());
  EXPECT_TRUE(Explosions().empty()) << "the burst removes itself";
  EXPECT_FALSE(Shown(manager().levelFailedPanel));
}

TEST_F(BombTest, ACarHitByABombBreaksAndFailsTheLevelButTheBombsRoutineStopsAfterItsFirstStep) {
  LoadLevel([this](engine::Scene& scene) { bomb_ = &Place(scene, BombPrefab(), {0.0f, 0.3f}); });
  Timeline timeline;
  timeline.Watch("destruction", [this] { return Lost(); });
  timeline.Watch("burst", [this] { return !Explosions().empty(); });
  timeline.Watch("failed panel", [this] { return Shown(manager().levelFailedPanel); });
  timeline.Watch("fail reported", [this] { return !progressions_.empty(); });
  timeline.Watch("car destroyed", [this] { return !car_; });
  car_->moveTheCar(true);  // it falls onto the bomb
  // Seven seconds outlast the 3 and 5 second marks at which the fire's full sequence reports the
  // loss and destroys the car, so their absence here means the routine stopped.
  Run(7.0f, [&] { timeline.Sample(now()); });

  ASSERT_TRUE(timeline.Held("destruction"));
  EXPECT_FALSE(bomb_->activeSelf());
  EXPECT_NEAR(timeline.Since("destruction", "burst"), 0.0, kTolerance);
  EXPECT_NEAR(timeline.Since("destruction", "failed panel"), 1.5, kTolerance);
  EXPECT_FALSE(timeline.Held("fail reported")) << "the loss bookkeeping ran on the hidden bomb";
  EXPECT_FALSE(timeline.Held("car destroyed"));
}

}  // namespace
}  // namespace game::testing
