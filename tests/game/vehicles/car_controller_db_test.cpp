/*
 * Drives the main car controller from its held state through the start, the win, the loss and the
 * cases where they overlap. A scene holds a car above a ground whose tag decides what the contact
 * does, and moveTheCar(true) lets the car drop onto it. For timings, WatchEnds registers named
 * conditions, RunWatching samples them while the engine runs, and the tests compare the time
 * between two of them with the expected delay. The conditions must be registered after the scene
 * is loaded and before the run.
 */
#include "game/vehicles/car_controller_db.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/wheel_joint2d.h"
#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;

// Moments are sampled frame by frame, so a delay can be off by a step; the extra millisecond
// absorbs rounding.
constexpr double kTolerance = kStep + 1e-3;  ///< one frame

/// How many of `list` start with `prefix`.
int Count(const std::vector<std::string>& list, const std::string& prefix) {
  // Matching by prefix lets "Fail" count failures of any level. It also means that "Fail Level3"
  // would match "Fail Level30".
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const std::string& item) { return item.starts_with(prefix); }));
}

class CarControllerDBTest : public VehicleTest {
 protected:
  /// A held car above a long ground tagged `groundTag`, and `flags` win flag triggers under it:
  /// once started it falls through them onto the ground.
  void LoadCarOnGround(const char* groundTag = "Ground", int flags = 0) {
    Load([=, this](engine::Scene& scene) {
      Box(scene, "Ground", groundTag, {0.0f, -1.0f}, {40.0f, 1.0f});
      car_ = &Car(scene, {0.0f, 2.5f});
      // The flags share one position, so with two of them the car enters both at once.
      for (int i = 0; i < flags; ++i) Box(scene, "Flag", "Win_Flag", {0.0f, 0.5f}, {1.0f, 1.0f}, true);
    });
  }

  /// Watches the moments of both timelines.
  void WatchEnds() {
    timeline_.Watch("levelComplete", [] { return Constants::levelComplete; });
    // The handle is tested first because the car is destroyed while the timeline is still being
    // sampled. The condition then turns false again, yet Held still has to report it.
    timeline_.Watch("destruction", [this] { return car_ && car_->isCarLose; });
    timeline_.Watch("levelEnd", [] { return Constants::levelEnd; });
    timeline_.Watch("complete panel", [this] { return Shown(manager().levelCompletePanel); });
    // Matches the 5 coins of ArmCommitsAndChance exactly, so it relies on a saved count of 0 at
    // the start.
    timeline_.Watch("coins committed", [] { return PreferenceManager::GetCoinsCount() == 5; });
    timeline_.Watch("failed panel", [this] { return Shown(manager().levelFailedPanel); });
    timeline_.Watch("fail reported", [this] { return Count(progressions_, "Fail Level3") > 0; });
    // An empty handle counts as destroyed, so sampling before a car is loaded would record this
    // moment at once.
    timeline_.Watch("car destroyed", [this] { return !car_; });
    timeline_.Watch("interstitial chance", [this] { return !chances_.empty(); });
  }
  /// Sets up an attempt whose result takes the interstitial chance and commits 5 coins on a win.
  void ArmCommitsAndChance() {
    // The level set here appears in the reported progressions: "Complete Level3" and "Fail Level3"
    // in the timeline tests depend on it.
    PreferenceManager::SetCurrentLevel(3);
    PreferenceManager::SetMaxLevel(3);
    Constants::TryCount = 1;
    Constants::coinsCollected = 5;
  }
  void RunWatching(float seconds) {
    Run(seconds, [this] { timeline_.Sample(now()); });
  }

  Handle<CarControllerDB> car_;
  Timeline timeline_;
};

TEST_F(CarControllerDBTest, AHeldCarStaysPutWithItsSensorsOffUntilStarted) {
  Load([this](engine::Scene& scene) { car_ = &Car(scene, {0.0f, -18.0f}); });  // nothing below it
  auto& body = *car_->GetComponent<engine::Rigidbody2D>();
  auto& roof = *car_->gameObject().FindChild("RoofCheck")->GetComponent<engine::BoxCollider2D>();
  Run(1.0f);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FLOAT_EQ(car_->transform().position().y, -18.0f);
  EXPECT_FALSE(roof.enabled());
  EXPECT_FALSE(Constants::turnOffNoDrawZone);

  car_->moveTheCar(true);
  EXPECT_TRUE(roof.enabled());
  EXPECT_TRUE(Constants::turnOffNoDrawZone);
  // Half a second of free fall at 9.81 covers about 1.2 units, taking the car from -18 to about
  // -19.2, past the -18.5 checked below.
  Run(0.5f);
  EXPECT_FALSE(body.isKinematic());
  EXPECT_LT(car_->transform().position().y, -18.5f) << "a started car falls";
  EXPECT_TRUE(car_->isCarLose) << "and is lost below the level";
}

TEST_F(CarControllerDBTest, TheMotorsDriveFromTheFrameAfterTheStartAtTheirSpeedsAndTorques) {
  engine::WheelJoint2D* back = nullptr;
  engine::WheelJoint2D* front = nullptr;
  LoadCarOnGround();
  for (float side : {-1.0f, 1.0f}) {
    Object& wheel = engine_.scenes().activeScene()->CreateObject("Wheel");
    wheel.transform().SetPosition({0.8f * side, -0.3f, 0.0f});
    wheel.AddComponent<engine::Rigidbody2D>();
    auto& joint = car_->gameObject().AddComponent<engine::WheelJoint2D>();
    joint.SetAnchor({0.8f * side, -0.3f});
    joint.SetConnectedBody(wheel.GetComponent<engine::Rigidbody2D>());
    (side < 0 ? back : front) = &joint;
  }
  car_->backWheel = back;
  car_->frontWheel = front;
  // A frame with the car still held: having wheels assigned must not be enough to switch the
  // motors on.
  Run(kStep);
  EXPECT_FALSE(front->useMotor());

  car_->moveTheCar(true);
  Run(kStep);  // its fixed step runs before the frame's update sets the drive
  EXPECT_FALSE(front->useMotor());
  EXPECT_FALSE(back->useMotor());
  // This frame's fixed step is the first to see the drive set by the previous update, so the
  // motors come on here.
  Run(kStep);
  ASSERT_TRUE(front->useMotor());
  ASSERT_TRUE(back->useMotor());
  // The test sets no speeds or torques, so these four numbers are what the car is built with.
  // Changing those defaults means changing them here too.
  EXPECT_FLOAT_EQ(front->motor().motorSpeed, 750.0f);
  EXPECT_FLOAT_EQ(front->motor().maxMotorTorque, 9000.0f);
  EXPECT_FLOAT_EQ(back->motor().motorSpeed, 600.0f);
  EXPECT_FLOAT_EQ(back->motor().maxMotorTorque, 7000.0f);

  car_->moveTheCar(false);
  Run(kStep);
  EXPECT_TRUE(front->useMotor()) << "a held car keeps the drive it once had";
}

TEST_F(CarControllerDBTest, WinTimelineFromTheFlag) {
  LoadCarOnGround("Ground", 1);
  ArmCommitsAndChance();
  WatchEnds();
  // Half a second in the held state, with the flag already below, to show that the level is not
  // completed before the start.
  RunWatching(0.5f);
  EXPECT_FALSE(timeline_.Held("levelComplete")) << "a held car does not take the flag";
  car_->moveTheCar(true);
  RunWatching(3.0f);

  struct Moment {
    const char* name;
    double at;
  };
  // The delays count from the moment the flag is taken. The coins are saved as the panel appears,
  // at 1.5, and the interstitial chance comes as the car goes, at 2.0.
  for (const Moment& m : {Moment{"levelEnd", 0.8}, Moment{"complete panel", 1.5}, Moment{"coins committed", 1.5},
                          Moment{"car destroyed", 2.0}, Moment{"interstitial chance", 2.0}}) {
    EXPECT_NEAR(timeline_.Since("levelComplete", m.name), m.at, kTolerance) << m.name;
  }
  EXPECT_FALSE(timeline_.Held("failed panel"));
  EXPECT_EQ(progressions_, std::vector<std::string>{"Complete Level3"}) << "one level-complete flow";
}

TEST_F(CarControllerDBTest, LoseTimelineFromAnObstacle) {
  // The ground itself is the obstacle here, so landing on it starts the destruction.
  LoadCarOnGround("obstacle");
  ArmCommitsAndChance();
  WatchEnds();
  car_->moveTheCar(true);
  // Has to cover the fall, under a second, plus the 5 seconds until the car is destroyed.
  RunWatching(6.0f);

  struct Moment {
    const char* name;
    double at;
  };
  for (const Moment& m : {Moment{"levelEnd", 0.1}, Moment{"failed panel", 1.5}, Moment{"interstitial chance", 2.0},
                          Moment{"fail reported", 3.0}, Moment{"car destroyed", 5.0}}) {
    EXPECT_NEAR(timeline_.Since("destruction", m.name), m.at, kTolerance) << m.name;
  }
  EXPECT_FALSE(timeline_.Held("complete panel"));
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 0) << "a loss commits no coins";
  // The message carries the object's name, "Ground", not its tag, and must appear once even though
  // the car stays around for 5 seconds.
  EXPECT_EQ(Count(lines_, "Obstacle destroy call by : Ground"), 1);
}

TEST_F(CarControllerDBTest, ContactsThatBreakTheCarByTheOtherObjectsTag) {
  struct Case {
    const char* tag;
    bool levelComplete;
    bool destroys;
  };
  // An obstacle breaks the car before and after a win, while an enemy car does so only before it.
  // Ground and line leave it whole.
  for (const Case& c : {Case{"obstacle", false, true}, Case{"obstacle", true, true}, Case{"sharpObject", true, true},
                        Case{"enemy_cars", false, true}, Case{"enemy_cars", true, false}, Case{"Ground", false, false},
                        Case{"line", false, false}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.levelComplete ? " after the win" : ""));
    LoadCarOnGround(c.tag);
    // Set after loading and before the start, so that the contact at the end of the fall already
    // sees it.
    Constants::levelComplete = c.levelComplete;
    car_->moveTheCar(true);
    Run(1.0f);
    EXPECT_EQ(car_->isCarLose, c.destroys);
  }
}

TEST_F(CarControllerDBTest, ARoutineOnAHostHiddenAtOnceRunsOnlyItsFirstStep) {
  Handle<Host> bomb;
  LoadCarOnGround();
  bomb = &engine_.scenes().activeScene()->CreateObject("Bomb").AddComponent<Host>();
  WatchEnds();
  // The first step runs inside this call, which is why the car counts as lost although its host is
  // hidden on the next line. The later steps, the failure report and the destruction of the car,
  // need an active host and never come.
  bomb->StartRoutine(car_->Car_rellover());
  bomb->gameObject().SetActive(false);
  RunWatching(7.0f);

  EXPECT_TRUE(car_->isCarLose);
  EXPECT_NEAR(timeline_.Since("destruction", "failed panel"), 1.5, kTolerance) << "the car hosts the failure panel's call";
  EXPECT_FALSE(timeline_.Held("fail reported"));
  EXPECT_FALSE(timeline_.Held("car destroyed"));
}

TEST_F(CarControllerDBTest, TheCarBreaksApartOnceHoweverOftenItsDestructionStarts) {
  Load([this](engine::Scene& scene) { car_ = &Car(scene, {0.0f, -18.5f}); });  // above the depth, nothing below
  car_->moveTheCar(true);
  Run(0.2f);
  auto& fire = engine_.scenes().activeScene()->CreateObject("Fire").AddComponent<Host>();
  fire.StartRoutine(car_->Car_rellover());  // already falling below the level every frame
  // A failure is reported 3 seconds after the destruction starts, so 4 seconds leave time for a
  // second report to show up if the destruction had run twice.
  Run(4.0f);
  EXPECT_EQ(Count(progressions_, "Fail"), 1);
}

TEST_F(CarControllerDBTest, TheFlagIsTakenOnceAndNeverByALostCar) {
  struct Case {
    const char* name;
    int flags;
    bool lostFirst;
    int completes;
  };
  for (const Case& c : {Case{"two flags at once", 2, false, 1}, Case{"a lost car", 1, true, 0}}) {
    SCOPED_TRACE(c.name);
    // The fixture keeps this list across the passes of the loop, so it is emptied to count one
    // case alone.
    progressions_.clear();
    LoadCarOnGround("Ground", c.flags);
    // Started before the release, so the car is already lost when it falls through the flag and
    // the win must not be counted.
    if (c.lostFirst) car_->StartRoutine(car_->Car_rellover());
    car_->moveTheCar(true);
    Run(2.5f);
    EXPECT_EQ(Count(progressions_, "Complete"), c.completes);
  }
}

TEST_F(CarControllerDBTest, SpikesHitJustAfterTheFlagBreakTheCarYetTheLevelIsWon) {
  LoadCarOnGround("sharpObject", 1);  // it falls through the flag onto the spikes
  WatchEnds();
  car_->moveTheCar(true);
  // Long enough for the failure panel at 1.5 and the failure report at 3.0 to have come, had the
  // loss run its course.
  RunWatching(6.0f);

  ASSERT_TRUE(timeline_.Held("destruction"));
  EXPECT_GT(timeline_.Since("levelComplete", "destruction"), 0.0);
  EXPECT_TRUE(Shown(manager().levelCompletePanel));
  EXPECT_FALSE(timeline_.Held("failed panel"));
  EXPECT_FALSE(timeline_.Held("fail reported"));
  // The car goes by the win's delay of 2 seconds, not by the 5 seconds of a loss.
  EXPECT_NEAR(timeline_.Since("levelComplete", "car destroyed"), 2.0, kTolerance);
}

}  // namespace
}  // namespace game::testing
