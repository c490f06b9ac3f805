/*
 * Runs a laser in a level with a car and checks how its beam lengthens, what stops it and when it
 * breaks the car. AddLaser places and starts the laser and stores the handle that beam() and
 * glow() read, so those two work only once a level has been loaded with it. The beam's length is
 * read as the local x scale of the beam object.
 */
#include "game/elements/laser.h"

#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/elements/hazard_prefabs.h"
#include "game/elements/prop_prefabs.h"
#include "tests/game/elements/hazard_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;

class LaserTest : public HazardTest {
 protected:
  /// A laser at `at` turned by `degrees`, growing at `speed`.
  Laser& AddLaser(engine::Scene& scene, engine::Vec2 at, float degrees, float speed) {
    auto& laser = *Place(scene, LaserPrefab(), at, degrees).GetComponent<Laser>();
    laser.speedMultiplier = speed;
    laser.fireLaser = true;
    laser_ = &laser;
    return laser;
  }
  Object& beam() { return *laser_->laser; }
  Object& glow() { return beam().child(0); }
  // Counts lines equal to the whole text; a line that merely contains it does not count.
  int LinesOf(const std::string& text) const { return static_cast<int>(std::count(lines_.begin(), lines_.end(), text)); }

  Handle<Laser> laser_;
};

TEST_F(LaserTest, TheBeamGrowsAlongItsOwnXAxisBySpeedTimesGameTimeOnlyWhileFiring) {
  // Turned by 90 degrees at x = -10, the beam grows upward, well away from the car at x = 10.
  LoadLevel([this](engine::Scene& scene) { AddLaser(scene, {-10.0f, 6.0f}, 90.0f, 2.5f); }, {10.0f, 2.5f});
  Run(1.0f);
  // The scale starts at 1 and gains 2.5 in one second, which makes 3.5.
  EXPECT_NEAR(beam().transform().localScale().x, 1.0f + 2.5f, 0.05f);
  EXPECT_FLOAT_EQ(beam().transform().localScale().y, 1.0f);
  EXPECT_FLOAT_EQ(beam().transform().localScale().z, 1.0f);
  EXPECT_GT(beam().transform().TransformPoint({1.0f, 0.0f, 0.0f}).y, 6.0f + 3.0f) << "it points where the laser is turned";

  laser_->fireLaser = false;
  const float length = beam().transform().localScale().x;
  Run(1.0f);
  EXPECT_FLOAT_EQ(beam().transform().localScale().x, length);
}

// One blocker and level state with its outcome. Whether the glow survives is not listed, because
// it follows from `between` alone.
struct BeamCase {
  std::string name;
  enum class Blocker { None, Obstacle, Prop } between;  ///< a loose box tagged "obstacle", or a released crate
  bool levelComplete;
  bool carLost;
};
void PrintTo(const BeamCase& c, std::ostream* os) { *os << c.name; }

class BeamTest : public LaserTest, public ::testing::WithParamInterface<BeamCase> {};

/// A laser at the car's height growing toward a started car resting on the ground to its right.
TEST_P(BeamTest, TheBeamGrowsTowardTheCarAndBreaksItOnlyIfItTouchesItBeforeTheWin) {
  const BeamCase& c = GetParam();
  Handle<Object> obstacle;
  LoadLevel(
      [&](engine::Scene& scene) {
        AddLaser(scene, {-6.0f, kGroundTop + 0.45f}, 0.0f, 4.0f);
        if (c.between == BeamCase::Blocker::Obstacle) {
          obstacle = &Box(scene, "Crate", "obstacle", {-2.0f, kGroundTop + 0.5f}, {1.0f, 1.0f});
          obstacle->AddComponent<engine::Rigidbody2D>();
        } else if (c.between == BeamCase::Blocker::Prop) {
          // A crate prefab hangs in place until released, so it is let go here to become a loose
          // body.
          Release(Place(scene, CratePrefab({1.0f, 1.0f}, 2.0f), {-2.0f, kGroundTop + 0.5f}));
        }
      },
      {2.0f, kGroundTop + 0.45f});
  Constants::levelComplete = c.levelComplete;
  car_->moveTheCar(true);
  // Unhindered, three seconds at speed 4 bring the scale to 1 + 12 = 13, ample for the 8 units
  // from the laser to the car.
  Run(3.0f);

  EXPECT_EQ(Lost(), c.carLost);
  EXPECT_EQ(LinesOf("Laser destroy call") > 0, c.carLost);
  const bool blocked = c.between != BeamCase::Blocker::None;
  EXPECT_EQ(glow().activeSelf(), !blocked) << "the glow goes when an obstacle stops the beam";
  if (blocked) {
    EXPECT_FALSE(laser_->fireLaser);
    EXPECT_GE(LinesOf("collided with obstacle"), 1);
    // The box's near face is at x = -2.5, only 3.5 units from the laser at x = -6, so a stopped
    // beam stays well short of the 13 a free one reaches.
    const float length = beam().transform().localScale().x;
    EXPECT_LT(length, 5.0f) << "stopped at the crate";
    Run(1.0f);
    EXPECT_FLOAT_EQ(beam().transform().localScale().x, length) << "a blocked beam keeps its length";
  }
}

// The last two cases differ only in the level being won, so they show that the win alone spares
// the car.
INSTANTIATE_TEST_SUITE_P(Beams, BeamTest,
                         ::testing::Values(BeamCase{"BlockedByAnObstacle", BeamCase::Blocker::Obstacle, false, false},
                                           BeamCase{"BlockedByAReleasedCrate", BeamCase::Blocker::Prop, false, false},
                                           BeamCase{"ReachingTheCar", BeamCase::Blocker::None, false, true},
                                           BeamCase{"ReachingTheCarAfterTheWin", BeamCase::Blocker::None, true, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
