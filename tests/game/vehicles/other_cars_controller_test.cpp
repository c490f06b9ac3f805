/*
 * Checks the computer-driven car from creation to removal: one instance survives, its motor is
 * held off until moveTheCar(true), and it is destroyed after the player's win. Each test builds
 * the car in the Load callback, then advances the level flow with Run. Timing matters, because the
 * flow fixes a waiting car in place at 0.8 s, and the tests start the car on either side of that
 * moment.
 */
#include "game/vehicles/other_cars_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/wheel_joint2d.h"
#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;
using engine::RigidbodyType2D;

class OtherCarsControllerTest : public VehicleTest {
 protected:
  /// An enemy car: a box body with one wheel on a joint whose motor is authored on (speed -300).
  static OtherCarsController& EnemyCar(engine::Scene& scene, engine::Vec2 at) {
    Object& car = scene.CreateObject("Enemy");
    car.SetTag("enemy_cars");
    car.transform().SetPosition({at, 0.0f});
    car.AddComponent<engine::Rigidbody2D>();
    car.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 0.6f});
    Object& wheel = scene.CreateObject("EnemyWheel");
    // The wheel's centre is put where the joint's anchor will be, 0.5 below the car, so the joint
    // starts without a gap to close.
    wheel.transform().SetPosition({at + engine::Vec2(0.0f, -0.5f), 0.0f});
    wheel.AddComponent<engine::Rigidbody2D>();
    wheel.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    auto& joint = car.AddComponent<engine::WheelJoint2D>();
    joint.SetAnchor({0.0f, -0.5f});
    joint.SetConnectedBody(wheel.GetComponent<engine::Rigidbody2D>());
    joint.SetMotor({.motorSpeed = -300.0f, .maxMotorTorque = 500.0f});
    joint.SetUseMotor(true);
    auto& controller = car.AddComponent<OtherCarsController>();
    // Both fields get the one joint, so a single wheel is enough to see the motor switched.
    controller.car_wheelJoint2d_front = &joint;
    controller.car_wheelJoint2d_back = &joint;
    return controller;
  }
};

TEST_F(OtherCarsControllerTest, TheFirstEnemyCarStaysTheOneInstanceAndASecondCopyIsRemoved) {
  Handle<OtherCarsController> first, second;
  Load([&](engine::Scene& scene) {
    first = &EnemyCar(scene, {-3.0f, 0.0f});
    second = &EnemyCar(scene, {3.0f, 0.0f});
  });
  EXPECT_EQ(OtherCarsController::instance.get(), first.get());
  // The handle turns false once its component is destroyed, which is how the removed copy is
  // recognised.
  EXPECT_FALSE(second);
}

TEST_F(OtherCarsControllerTest, WaitsWithItsMotorsOffThenDrivesWhenStartedAndGoesTwoSecondsAfterThePlayersWin) {
  Handle<OtherCarsController> enemy;
  Handle<CarControllerDB> car;
  Load([&](engine::Scene& scene) {
    Box(scene, "Ground", "Ground", {0.0f, -1.0f}, {60.0f, 1.0f});
    // Keeps the enemy on a road of its own above the player. The shelf's top is at 3.2 and the
    // wheel's bottom starts at 4.2 - 0.5 - 0.3 = 3.4, while the player's car drops from 2.0
    // through the flag below.
    Box(scene, "Shelf", "Ground", {0.0f, 3.0f}, {60.0f, 0.4f});
    Box(scene, "Flag", "Win_Flag", {-10.0f, 0.5f}, {1.0f, 1.0f}, true);
    enemy = &EnemyCar(scene, {10.0f, 4.2f});
    car = &Car(scene, {-10.0f, 2.0f});
  });
  auto& joint = *enemy->GetComponent<engine::WheelJoint2D>();
  // The joint was authored with its motor on, so false here means the controller has already
  // switched it off.
  EXPECT_FALSE(joint.useMotor()) << "held from before its first frame";
  Run(1.0f);
  EXPECT_EQ(enemy->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Static)
      << "the level flow fixes it in place meanwhile";
  const float heldAt = enemy->transform().position().x;

  enemy->moveTheCar(true);
  car->moveTheCar(true);
  EXPECT_EQ(enemy->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_TRUE(joint.useMotor());
  // Negative means not won yet; the first frame that sees levelComplete fixes the time.
  double wonAt = -1.0;
  float lastAt = heldAt;
  Run(3.0f, [&] {
    // The enemy disappears during this run, so its last position is kept while the handle is still
    // valid.
    if (enemy) lastAt = enemy->transform().position().x;
    if (wonAt < 0.0 && Constants::levelComplete) wonAt = now();
    // Allows the removal to come one step before the full two seconds, plus a little for rounding.
    if (wonAt >= 0.0 && now() - wonAt < 2.0 - kStep - 1e-3) {
      EXPECT_TRUE(enemy) << "gone too early, at " << now() - wonAt;
    }
  });
  // Without a win the checks below would say nothing about the delay, so the test stops here.
  ASSERT_GE(wonAt, 0.0);
  EXPECT_FALSE(enemy) << "destroyed with the player's car";
  EXPECT_FALSE(car);
  EXPECT_LT(lastAt, heldAt - 1.0f) << "it drove left, as its motor says";
}

TEST_F(OtherCarsControllerTest, ACarStartedBeforeTheLevelFlowsHoldKeepsDriving) {
  Handle<OtherCarsController> enemy;
  Load([&](engine::Scene& scene) {
    Box(scene, "Ground", "Ground", {0.0f, -1.0f}, {60.0f, 1.0f});
    enemy = &EnemyCar(scene, {10.0f, 0.4f});
  });
  Run(0.3f);
  enemy->moveTheCar(true);  // a quick line, before the hold at 0.8 s
  const float startedAt = enemy->transform().position().x;
  // Runs from about 0.3 s to 1.8 s, well past the hold, which must leave a car that is already
  // moving dynamic.
  Run(1.5f);
  EXPECT_EQ(enemy->GetComponent<engine::Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_LT(enemy->transform().position().x, startedAt - 1.0f);
}

}  // namespace
}  // namespace game::testing
