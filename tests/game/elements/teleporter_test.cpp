// Teleports through an entrance and its exit: who is let through, what overlapping teleports do
// to the teleporter's one remembered object, an entrance hidden mid-teleport, and a whole car
// (chassis, wheels on their own bodies, both controllers) arriving and driving on.

#include "game/elements/teleporter.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/elements/teleport_trigger.h"
#include "game/elements/teleporter_prefab.h"
#include "game/vehicles/car_controler.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kEntranceAt{0.0f, 1.0f};
// The upper ground's top is at 9.5, so the target is 1.1 above it. That just clears a whole car,
// whose wheels reach 0.6 + 0.45 = 1.05 below its centre.
constexpr Vec2 kTargetAt{10.0f, 10.6f};

// Sets up the entrance, the exit and the travellers for the tests below. A plain held box is
// enough where only timing and visibility matter; the whole car is for driving in and for arriving
// with its wheels.
class TeleporterTest : public testing::ElementsTest {
 protected:
  /// A long ground with the entrance on it, the exit high up over a ground of its own, and what
  /// `build` adds.
  void LoadWith(const std::function<void(engine::Scene&)>& build) {
    Load([&](engine::Scene& scene) {
      AddGround(scene, {0, -1}, {40, 1});
      // Spans x = 4 to 20, which leaves a car arriving at x = 10 room to drive on.
      AddGround(scene, {12, 9}, {16, 1});
      exit_ = &scene.Instantiate(TeleporterExitPrefab());
      exit_->transform().SetPosition({kTargetAt.x, kTargetAt.y, 0});
      teleporter_ = exit_->GetComponent<Teleporter>();
      // The two halves make a teleport last one second: the object moves after the first half and
      // shows again at the end. The waits in the tests are worked out from these values, so change
      // them together.
      teleporter_->teleportDelay = 0.5f;
      teleporter_->teleportTime = 0.5f;
      entrance_ = &scene.Instantiate(TeleportEntrancePrefab());
      entrance_->transform().SetPosition({kEntranceAt.x, kEntranceAt.y, 0});
      entrance_->GetComponent<TeleportTrigger>()->teleporter = *teleporter_;
      build(scene);
    });
  }
  /// A held box carrying the second car controller.
  static Object& AddTraveller(engine::Scene& scene, const std::string& name, Vec2 at) {
    // Kinematic, so gravity leaves the box where it was put until the teleport turns it dynamic.
    Object& box = AddBody(scene, name, "car", at, engine::RigidbodyType2D::Kinematic);
    // The entrance lets through only what carries this controller; the "car" tag alone is not
    // enough.
    box.AddComponent<CarControler>().centerOfMass = {0, 0};
    return box;
  }
  /// A car as the game builds one: a chassis with wheels on their own bodies as its children,
  /// held on wheel joints, carrying the main controller and (when `second`) CarControler too.
  static Object& AddWholeCar(engine::Scene& scene, Vec2 at, bool second) {
    Object& car = scene.CreateObject("Car");
    car.SetTag("car");
    car.transform().SetPosition({at.x, at.y, 0});
    auto& body = car.AddComponent<engine::Rigidbody2D>();
    body.SetMass(8.0f);
    car.AddComponent<engine::BoxCollider2D>().SetSize({3.0f, 0.6f});
    auto& controller = car.AddComponent<CarControllerDB>();
    controller.rb = body;
    // `side` is the sign of the x offset: -1 puts the back wheel at x = -1.1 and 1 puts the front
    // wheel at 1.1.
    for (float side : {-1.0f, 1.0f}) {
      Object& wheel = car.CreateChild(side < 0 ? "BackWheel" : "FrontWheel");
      wheel.SetTag("car");
      wheel.transform().SetLocalPosition({1.1f * side, -0.6f, 0});
      wheel.AddComponent<engine::Rigidbody2D>();
      wheel.AddComponent<engine::CircleCollider2D>().SetRadius(0.45f);
      auto& joint = car.AddComponent<engine::WheelJoint2D>();
      // The same point as the wheel's local position, so the joint starts without strain. Keep the
      // two equal, since the arrival test measures the wheel's distance from this anchor.
      joint.SetAnchor({1.1f * side, -0.6f});
      joint.SetSuspension({.frequency = 0.0f});  // rigid: a wheel off its axle shows at once
      joint.SetConnectedBody(wheel.GetComponent<engine::Rigidbody2D>());
      (side < 0 ? controller.backWheel : controller.frontWheel) = joint;
    }
    if (second) {
      auto& extra = car.AddComponent<CarControler>();
      // Both controllers are given the same two joints, so they act on the same wheels.
      extra.car_wheelJoint2d_back = controller.backWheel;
      extra.car_wheelJoint2d_front = controller.frontWheel;
      extra.centerOfMass = {0.0f, -0.3f};
    }
    return car;
  }
  bool ColliderOn(const Object& object) const { return object.GetComponent<engine::Collider2D>()->enabled(); }
  static Vec2 At(const Object& object) { return Vec2(object.transform().position()); }
  // Rounds to whole frames at 60 a second: 0.85 s gives 51 frames and 0.25 s gives 15. Without the
  // added half, a product just under a whole number would lose a frame.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  Object* exit_ = nullptr;
  Object* entrance_ = nullptr;
  Teleporter* teleporter_ = nullptr;
};

TEST_F(TeleporterTest, OverlappingTeleportsSwitchOnlyTheLatestObjectsColliderButEachMovesAndShowsItsOwn) {
  Object* first = nullptr;
  Object* second = nullptr;
  LoadWith([&](engine::Scene& scene) {
    // The first box starts on the entrance and goes in on the first frame, while the second waits
    // at x = -6 until the test moves it there.
    first = &AddTraveller(scene, "First", kEntranceAt);
    second = &AddTraveller(scene, "Second", {-6, 1});
  });
  Frames(1);
  ASSERT_FALSE(first->activeSelf()) << "the first object went in at once";
  Seconds(0.2f);
  second->transform().SetPosition({kEntranceAt.x, kEntranceAt.y, 0});
  Frames(1);
  ASSERT_FALSE(second->activeSelf());
  EXPECT_EQ(teleporter_->teleportObject.get(), second) << "the teleporter remembers only the latest";
  EXPECT_FALSE(ColliderOn(*first));
  EXPECT_FALSE(ColliderOn(*second));

  Seconds(0.85f);  // the first teleport has ended, the second has not
  ASSERT_TRUE(first->activeSelf());
  EXPECT_NEAR(At(*first).x, kTargetAt.x, 1e-3f);
  EXPECT_EQ(first->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(ColliderOn(*first)) << "the first routine switched the latest object's collider, not its own";
  EXPECT_TRUE(ColliderOn(*second));
  EXPECT_FALSE(second->activeSelf());
  EXPECT_NEAR(At(*second).x, kTargetAt.x, 1e-3f) << "moved, still hidden";

  Seconds(0.25f);
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(second->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(EventCount("log"), 2) << "\"teleport triggered!!\" once per object";
}

TEST_F(TeleporterTest, HidingTheEntranceStopsATeleportInProgressAndLeavesTheObjectHidden) {
  Object* traveller = nullptr;
  LoadWith([&](engine::Scene& scene) { traveller = &AddTraveller(scene, "Traveller", kEntranceAt); });
  Frames(1);
  ASSERT_FALSE(traveller->activeSelf());
  // 0.3 s is still within the first half second, so the teleport has begun but the object has not
  // been moved.
  Seconds(0.3f);
  entrance_->SetActive(false);
  // Twice the length of a full teleport, so a routine that was still running would have finished
  // by now.
  Seconds(2.0f);
  EXPECT_FALSE(traveller->activeSelf());
  EXPECT_NEAR(At(*traveller).x, kEntranceAt.x, 1e-3f) << "never moved";
}

// One car and entrance setup. A teleport is expected only when both the second controller and the
// active entrance are present; each of the other cases lacks one of them.
struct EntranceCase {
  std::string name;
  bool secondController;  ///< the car carries CarControler besides the main controller
  bool isTeleportActive;
  bool teleported;
};
void PrintTo(const EntranceCase& c, std::ostream* os) { *os << c.name; }

class EntranceTest : public TeleporterTest, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(EntranceTest, OnlyACarCarryingTheSecondControllerGoesThroughAnActiveEntrance) {
  Object* car = nullptr;
  LoadWith([&](engine::Scene& scene) { car = &AddWholeCar(scene, {-6, 0.6f}, GetParam().secondController); });
  entrance_->GetComponent<TeleportTrigger>()->isTeleportActive = GetParam().isTeleportActive;
  car->GetComponent<CarControllerDB>()->moveTheCar(true);
  // The wait ends either when the car is hidden, having gone in, or when it is past x = 3, having
  // driven through the entrance at x = 0. A car that never gets that far fails the assertion below
  // and is not mistaken for one that was refused.
  const bool left = FramesUntil([&] { return !car->activeSelf() || At(*car).x > 3.0f; }, 180);
  ASSERT_TRUE(left) << "the car drives up to the entrance";
  EXPECT_EQ(!car->activeSelf(), GetParam().teleported);
  EXPECT_EQ(EventCount("log"), GetParam().teleported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Entrances, EntranceTest,
    ::testing::Values(EntranceCase{"second_controller_active_entrance", true, true, true},
                      EntranceCase{"main_controller_only", false, true, false},
                      EntranceCase{"inactive_entrance", true, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TeleporterTest, ACarArrivesWholeAtTheTargetHeldByItsMainControllerYetDrivenOnByItsMotors) {
  Object* car = nullptr;
  LoadWith([&](engine::Scene& scene) { car = &AddWholeCar(scene, {-6, 0.6f}, true); });
  auto& controller = *car->GetComponent<CarControllerDB>();
  controller.moveTheCar(true);
  ASSERT_TRUE(FramesUntil([&] { return !car->activeSelf(); }, 180));
  // 90 frames are 1.5 s, half a second more than the teleport takes.
  ASSERT_TRUE(FramesUntil([&] { return car->activeSelf(); }, 90));
  EXPECT_NEAR(At(*car).x, kTargetAt.x, 1e-3f);
  EXPECT_FALSE(controller.carStartMoving) << "the main controller's enable step held the car again";
  EXPECT_EQ(car->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic)
      << "and the teleport released it";
  EXPECT_TRUE(ColliderOn(*car));

  Seconds(1.0f);
  EXPECT_GT(At(*car).x, kTargetAt.x + 2.0f) << "the wheel motors drive it on";
  EXPECT_GT(At(*car).y, 9.5f) << "on the ground by the exit";
  // The wheels have bodies of their own, so arriving with the chassis is not a given. Turning each
  // wheel's position into the car's local space removes the car's own place and tilt, and what
  // remains must match the joint's anchor.
  for (const engine::WheelJoint2D* joint : car->GetComponents<engine::WheelJoint2D>()) {
    const Object& wheel = joint->connectedBody()->gameObject();
    const engine::Vec3 local = car->transform().InverseTransformPoint(wheel.transform().position());
    EXPECT_LT(glm::distance(Vec2(local), joint->anchor()), 0.1f) << wheel.name() << " is still on its axle";
  }
}

}  // namespace
}  // namespace game
