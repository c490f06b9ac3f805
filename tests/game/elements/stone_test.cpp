/*
 * Drops a stone on what lies below and checks that it breaks on obstacles, spikes and lasers,
 * rests on the other tags tried, and puts out a laser it hits. AddStone places the stone during
 * loading; DropStone then shows that it is held, releases it and waits for it to vanish. burst_ is
 * set by DropStone, so read it only after that call.
 */
#include "game/elements/stone.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "game/elements/explosion_effect.h"
#include "game/elements/hazard_prefabs.h"
#include "game/elements/laser.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

using engine::Handle;
using engine::Object;

class StoneTest : public testing::ElementsTest {
 protected:
  /// A held stone at `at`, released once the scene runs.
  void AddStone(engine::Scene& scene, engine::Vec2 at) {
    stone_ = &scene.Instantiate(StonePrefab(1.0f), engine::Vec3(at, 0.0f));
  }
  /// Lets the stone fall for at most 1.5 s; true when it broke, with the burst seen then.
  bool DropStone() {
    Frames(10);
    // Compared exactly, as a held stone must not move at all; tests therefore have to place the
    // stone at startY_.
    EXPECT_EQ(stone_->transform().position().y, startY_) << "held until released";
    Fall(*stone_);
    // A broken stone is deactivated, which ends the wait early; a resting one uses up all 90
    // frames and gives false.
    const bool broke = FramesUntil([this] { return !stone_->activeSelf(); }, 90);
    burst_ = !engine_.world().FindObjectsOfType<ExplosionEffect>().empty();
    return broke;
  }

  Handle<Object> stone_;
  float startY_ = 2.0f;
  bool burst_ = false;  ///< an explosion showed when the fall ended
};

struct LandingCase {
  std::string tag;
  bool breaks;
};
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.tag; }

class StoneLandingTest : public StoneTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(StoneLandingTest, AStoneBreaksOnSpikesAndObstaclesLeavingThemAsTheyWereAndRestsOnAnythingElse) {
  Handle<Object> below;
  Load([&](engine::Scene& scene) {
    below = &AddGround(scene, {0.0f, -1.0f}, {3.0f, 0.5f});
    // The ground is the same in each case and only its tag changes, so the tag alone decides the
    // outcome.
    below->SetTag(GetParam().tag);
    AddStone(scene, {0.0f, startY_});
  });
  EXPECT_EQ(DropStone(), GetParam().breaks);
  EXPECT_EQ(burst_, GetParam().breaks);
  EXPECT_TRUE(below->activeSelf());
  EXPECT_EQ(below->transform().position(), engine::Vec3(0.0f, -1.0f, 0.0f));
  if (!GetParam().breaks) {
    // The ground's top is at -1 + 0.25 = -0.75, so a stone half a unit from centre to edge rests
    // near -0.25.
    EXPECT_LT(stone_->transform().position().y, -0.1f) << "it fell and rests";
  }
}

INSTANTIATE_TEST_SUITE_P(Tags, StoneLandingTest,
                         ::testing::Values(LandingCase{"obstacle", true}, LandingCase{"sharpObject", true},
                                           LandingCase{"Ground", false}, LandingCase{"line", false},
                                           LandingCase{"Untagged", false}),
                         [](const auto& info) { return info.param.tag; });

class StoneOnLaserTest : public StoneTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoneOnLaserTest, AStoneLandingOnALaserKnocksItOut) {
  Handle<Laser> laser;
  Load([&](engine::Scene& scene) {
    Object& emitter = scene.Instantiate(LaserPrefab(), engine::Vec3(-1.5f, -1.0f, 0.0f));
    laser = emitter.GetComponent<Laser>();
    laser->laser->transform().SetLocalScale({2.5f, 1.0f, 1.0f});  // the beam reaches x = 1.6
    laser->fireLaser = true;
    // Slow enough that the beam gains less than 0.2 in scale during the whole drop and keeps about
    // the reach set above.
    laser->speedMultiplier = 0.1f;
    // x = 0.6 lies on the beam between the emitter at -1.5 and the tip at 1.6, while -1.5 is
    // straight above the housing. Any value other than "Beam" counts as the housing.
    AddStone(scene, {GetParam() == "Beam" ? 0.6f : -1.5f, startY_});
  });
  EXPECT_TRUE(DropStone());
  EXPECT_TRUE(burst_);
  EXPECT_FALSE(laser->fireLaser);
  EXPECT_FALSE(laser->laser->activeSelf()) << "the beam is gone";
}

INSTANTIATE_TEST_SUITE_P(Parts, StoneOnLaserTest, ::testing::Values("Beam", "Housing"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
