/*
 * Follows the driver from flags to Animator, and from a hit on the head to the loss of the car.
 * The first tests set the flags directly and read back which clip boolean is on; later ones let a
 * held car drop onto a flag or an obstacle and expect the same outcome through the car controller.
 * The last group sends objects into the head trigger on different layers, with and without a live
 * car. Loading again replaces the scene, so car_ and driver_ refer to the latest load only.
 */
#include "game/vehicles/player_control.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;

int Count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

class PlayerControlTest : public VehicleTest {
 protected:
  /// What the driver's Animator shows: the clip's boolean that is set, "" when none is.
  std::string Showing() const {
    const engine::Animator& animator = *driver_->animator;
    std::string shown;
    for (const char* clip : {"start", "play", "lose"}) {
      // Joins the names when more than one boolean is set, so "start+play" fails a comparison that
      // expects a single clip.
      if (animator.GetBool(clip)) shown += shown.empty() ? clip : std::string("+") + clip;
    }
    return shown;
  }
  /// A held car with a driver above a long ground tagged `groundTag`, with a flag under it when
  /// `flag`; once started it falls through the flag onto the ground.
  void LoadCarWithDriver(const char* groundTag = "Ground", bool flag = false) {
    // The arguments are captured by value because the fixture keeps this callback after the method
    // has returned.
    Load([=, this](engine::Scene& scene) {
      Box(scene, "Ground", groundTag, {0.0f, -1.0f}, {40.0f, 1.0f});
      // The flag's top is at 1.0 and the car's underside starts at 2.5 - 0.4 = 2.1, so the car
      // touches nothing until it is released.
      if (flag) Box(scene, "Flag", "Win_Flag", {0.0f, 0.5f}, {1.0f, 1.0f}, true);
      car_ = &Car(scene, {0.0f, 2.5f});
      driver_ = &Driver(car_->gameObject());
      car_->playerControl = driver_;
    });
  }
  /// A falling stone on `layer` dropped onto the driver's head.
  void DropStoneOnTheHead(int layer) {
    Object& stone = engine_.scenes().activeScene()->CreateObject("Stone");
    stone.SetLayer(layer);
    const engine::Vec3 head = driver_->gameObject().FindChild("Head")->transform().position();
    // The gap to fall is 1.5 less the radii of head and stone, 1.5 - 0.3 - 0.2 = 1.0, so the stone
    // never starts inside the trigger.
    stone.transform().SetPosition(head + engine::Vec3(0.0f, 1.5f, 0.0f));
    stone.AddComponent<engine::Rigidbody2D>();
    stone.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
  }

  Handle<CarControllerDB> car_;
  Handle<PlayerControl> driver_;
};

TEST_F(PlayerControlTest, TheFirstFlagSetDecidesWhatTheAnimatorShows) {
  struct Case {
    bool start, win, lose;
    const char* shows;
  };
  LoadCarWithDriver();
  // Start outranks win, and win outranks lose. The order of the cases matters: the one without
  // flags expects "lose" only because the case before it left that clip showing.
  for (const Case& c : {Case{true, true, true, "start"}, Case{false, true, true, "play"}, Case{false, false, true, "lose"},
                        Case{false, false, false, "lose"}, Case{true, false, false, "start"}}) {
    SCOPED_TRACE(std::string(c.start ? "start " : "") + (c.win ? "win " : "") + (c.lose ? "lose" : ""));
    driver_->SetFlags(c.start, c.win, c.lose);
    Run(kStep);
    EXPECT_EQ(Showing(), c.shows) << "no flag set leaves the last clip";
  }
  const engine::Animator& animator = *driver_->animator;
  EXPECT_EQ(animator.GetInteger("startAnim"), driver_->startInd);
  EXPECT_EQ(animator.GetInteger("loseAnim"), driver_->loseInd);

  // Clears the booleans on the Animator but not the driver's own flags, so start is still set from
  // the last case and returns a frame later.
  driver_->AnimatorReset();
  EXPECT_EQ(Showing(), "");
  Run(kStep);
  EXPECT_EQ(Showing(), "start") << "the flags are passed on again after someone else wrote to the Animator";
}

TEST_F(PlayerControlTest, AParameterOfAnotherTypeIsRefusedAgainOnEveryFrame) {
  LoadCarWithDriver();
  auto& other = driver_->gameObject().AddComponent<engine::Animator>();
  // Writing a float first gives the parameter that type, so the driver's integer write to it is
  // refused.
  other.SetFloat("startAnim", 1.0f);
  driver_->animator = &other;
  // Capturing starts after loading, so only the three frames run below are counted.
  engine::LogCapture log;
  Run(3.0f * kStep);
  int refusals = 0;
  for (const std::string& line : log.lines()) refusals += line.find("'startAnim' is not an integer") != std::string::npos;
  // One refusal per frame: the write is tried again each time rather than given up after the first
  // failure.
  EXPECT_EQ(refusals, 3);
  EXPECT_TRUE(other.GetBool("start")) << "the writes that can take do";
}

TEST_F(PlayerControlTest, TheDriverOfAHeldCarShowsStartThenPlayAfterAWinOrLoseAfterADestruction) {
  struct Case {
    const char* ground;
    bool flag;
    const char* shows;
  };
  for (const Case& c : {Case{"Ground", true, "play"}, Case{"obstacle", false, "lose"}}) {
    SCOPED_TRACE(c.shows);
    LoadCarWithDriver(c.ground, c.flag);
    EXPECT_EQ(Showing(), "start") << "the held car's driver";
    car_->moveTheCar(true);
    // One step after release the car is still well above the flag and the ground, so the outcome
    // can't have changed the clip yet.
    Run(kStep);
    EXPECT_EQ(Showing(), "start");
    Run(1.0f);
    EXPECT_EQ(Showing(), c.shows);
  }
  // The driver here is the one from the last case, the destroyed car.
  const engine::Animator& animator = *driver_->animator;
  EXPECT_EQ(animator.GetInteger("loseAnim"), driver_->loseInd);
}

TEST_F(PlayerControlTest, AWinningDriverPlaysVariantZeroOrOne) {
  LoadCarWithDriver("Ground", true);
  car_->moveTheCar(true);
  Run(1.0f);
  ASSERT_EQ(Showing(), "play");
  // Compared with the driver's own draw, so the check holds whichever variant came up.
  EXPECT_EQ(driver_->animator->GetInteger("playAnim"), driver_->playInd);
  EXPECT_TRUE(driver_->playInd == 0 || driver_->playInd == 1);
}

TEST_F(PlayerControlTest, DriversDrawEveryVariantOfEachRangeAndNoneOutsideIt) {
  std::vector<Handle<PlayerControl>> drivers;
  Load([&drivers](engine::Scene& scene) {
    // Sixty drivers make a gap unlikely: with even draws, the chance of missing one of four
    // variants is about 4 x 0.75^60, near one in eight million.
    for (int i = 0; i < 60; ++i) drivers.emplace_back(&scene.CreateObject("Driver").AddComponent<PlayerControl>());
  });
  std::set<int> starts, loses, plays;
  for (const auto& driver : drivers) {
    starts.insert(driver->startInd);
    loses.insert(driver->loseInd);
    plays.insert(driver->playInd);
    EXPECT_TRUE(driver->start);
  }
  EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(loses, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(plays, (std::set<int>{0, 1}));
}

TEST_F(PlayerControlTest, OnlyWhatIsOnLayerElevenHurtsTheHead) {
  struct Case {
    int layer;
    bool destroys;
  };
  for (const Case& c : {Case{11, true}, Case{0, false}, Case{10, false}}) {
    SCOPED_TRACE("layer " + std::to_string(c.layer));
    LoadCarWithDriver();
    // Log lines outlast a reload of the scene, so those of the previous case must go before
    // counting.
    lines_.clear();
    DropStoneOnTheHead(c.layer);
    Run(1.0f);
    // Expected on every layer: it proves that the stone reached the head, so a harmless case can't
    // pass through a miss.
    EXPECT_EQ(Count(lines_, "trigger in head by object :Stone"), 1);
    EXPECT_EQ(Count(lines_, "Head destroy call by :Stone"), c.destroys ? 1 : 0);
    EXPECT_EQ(car_->isCarLose, c.destroys);
    EXPECT_EQ(Showing(), c.destroys ? "lose" : "start");
  }
}

TEST_F(PlayerControlTest, AKinematicBeamOnLayerElevenSweepingIntoTheHeadDestroysTheCar) {
  LoadCarWithDriver();
  Object& beam = engine_.scenes().activeScene()->CreateObject("Beam");
  beam.SetLayer(11);
  // At the head's height, 2.5 + 0.6 = 3.1. The beam's leading edge starts at -2.5 and the head's
  // edge is at -0.3, so at 4 units a second they meet after about 0.55 s.
  beam.transform().SetPosition({-3.0f, 3.1f, 0.0f});
  auto& body = beam.AddComponent<engine::Rigidbody2D>();
  // Neither body is dynamic in this meeting, as the head's is static; the trigger has to fire all
  // the same.
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
  body.SetVelocity({4.0f, 0.0f});
  beam.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 0.2f});
  Run(1.5f);
  EXPECT_TRUE(car_->isCarLose);
}

TEST_F(PlayerControlTest, WithoutALiveCarAHeadHitOnlyChangesTheDriversFlags) {
  Load([this](engine::Scene& scene) { driver_ = &Driver(scene.CreateObject("Figure")); });
  // The rest of the test depends on there being no car, including none left from an earlier scene.
  ASSERT_EQ(CarControllerDB::instance.get(), nullptr);
  DropStoneOnTheHead(11);
  Run(1.0f);
  EXPECT_FALSE(driver_->start);
  EXPECT_FALSE(driver_->win);
  EXPECT_TRUE(driver_->lose);
  EXPECT_EQ(Showing(), "lose");
  // The driver's flags change, but with no car to lose the level itself does not fail.
  EXPECT_FALSE(Shown(manager().levelFailedPanel));
}

}  // namespace
}  // namespace game::testing
