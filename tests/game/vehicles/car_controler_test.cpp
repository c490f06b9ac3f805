/*
 * Exercises the second car controller on a car with two jointed wheels: the held state, the
 * release by moveTheCar, the motor ramp, and a win on a car that carries both controllers. LoadCar
 * builds the scene and keeps a handle to the controller, and the tests then set its limits, start
 * it and advance physics in fixed steps.
 */
#include "game/vehicles/car_controler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/wheel_joint2d.h"
#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

using engine::RigidbodyType2D;

class CarControlerTest : public VehicleTest {
 protected:
  /// A kinematic car with fixed rotation and two kinematic wheels on joints, carrying the second
  /// controller (and the main one with `withMain`), above a ground; with `onFlag` a flag below it.
  void LoadCar(bool withMain, bool onFlag = false) {
    Load([=, this](engine::Scene& scene) {
      Box(scene, "Ground", "Ground", {0.0f, -1.5f}, {40.0f, 1.0f});
      if (onFlag) Box(scene, "Flag", "Win_Flag", {0.0f, -0.5f}, {1.0f, 0.5f}, true);
      CarControllerDB& main = Car(scene, {0.0f, 1.0f});
      engine::Object& car = main.gameObject();
      // The game object is fetched before this, because the car, its RoofCheck child and its body
      // are still needed once the main controller is removed.
      if (!withMain) engine::Destroy(main);
      auto& body = *car.GetComponent<engine::Rigidbody2D>();
      // Kinematic with rotation frozen is the held state; the first test expects moveTheCar(true)
      // to undo both.
      body.SetBodyType(RigidbodyType2D::Kinematic);
      body.SetFreezeRotation(true);
      auto& controler = car.AddComponent<CarControler>();
      controler.centerOfMass = {0.3f, -0.2f};
      controler.rolloverCheck = {engine::Handle<engine::Object>(*car.FindChild("RoofCheck"))};
      for (float side : {-1.0f, 1.0f}) {
        engine::Object& wheel = scene.CreateObject("Wheel");
        wheel.transform().SetPosition({0.8f * side, 0.5f, 0.0f});
        wheel.AddComponent<engine::Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        auto& joint = car.AddComponent<engine::WheelJoint2D>();
        // The anchor is in the car's space. With the car at (0, 1), the anchor (0.8, -0.5) lies at
        // (0.8, 0.5) in the world, exactly where the front wheel was placed, so the joint starts
        // without a gap.
        joint.SetAnchor({0.8f * side, -0.5f});
        joint.SetConnectedBody(wheel.GetComponent<engine::Rigidbody2D>());
        // The ramp test expects this torque of 500 to survive each change of motor speed.
        joint.SetMotor({.motorSpeed = 0.0f, .maxMotorTorque = 500.0f});
        (side < 0 ? controler.car_wheelJoint2d_back : controler.car_wheelJoint2d_front) = &joint;
      }
      controler_ = &controler;
    });
  }
  engine::WheelJoint2D& front() { return *controler_->car_wheelJoint2d_front; }
  engine::WheelJoint2D& back() { return *controler_->car_wheelJoint2d_back; }

  engine::Handle<CarControler> controler_;
};

TEST_F(CarControlerTest, HoldsTheCarWithItsCentreOfMassSetUntilStartedThenReleasesEveryBody) {
  LoadCar(false);
  auto& body = *controler_->rB2D;
  EXPECT_FALSE(front().useMotor());
  EXPECT_FALSE(controler_->gameObject().FindChild("RoofCheck")->GetComponent<engine::BoxCollider2D>()->enabled());

  controler_->moveTheCar(true);
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_FALSE(body.freezeRotation());
  EXPECT_NEAR(body.centerOfMass().x, 0.3f, 1e-4f);
  EXPECT_NEAR(body.centerOfMass().y, -0.2f, 1e-4f);
  for (auto* joint : {&front(), &back()}) {
    EXPECT_EQ(joint->connectedBody()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(joint->useMotor());
  }
  EXPECT_TRUE(controler_->gameObject().FindChild("RoofCheck")->GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_TRUE(Constants::turnOffNoDrawZone);
}

TEST_F(CarControlerTest, RampsTheMotorsUpToTheirLimitsKeepingTheJointsTorque) {
  struct Case {
    float frontLimit;
    int steps;
    float frontSpeed;
    float backSpeed;
  };
  // With accelerateValue 10, one step brings the front motor to 10 and the back one to 8. Five
  // steps reach the limits of 30 and 20, and a front limit of 0 holds the front still without
  // affecting the back.
  for (const Case& c : {Case{30.0f, 1, 10.0f, 8.0f}, Case{30.0f, 5, 30.0f, 20.0f}, Case{0.0f, 5, 0.0f, 20.0f}}) {
    SCOPED_TRACE("front limit " + std::to_string(c.frontLimit) + ", " + std::to_string(c.steps) + " steps");
    // A new car for each case makes the ramp start again from a motor speed of 0.
    LoadCar(false);
    controler_->useAccelerate = true;
    controler_->accelerateValue = 10.0f;
    controler_->frontMotorLimit = c.frontLimit;
    controler_->backMotorLimit = 20.0f;
    controler_->moveTheCar(true);
    Run(static_cast<float>(c.steps) * kStep);
    EXPECT_FLOAT_EQ(front().motor().motorSpeed, c.frontSpeed);
    EXPECT_FLOAT_EQ(back().motor().motorSpeed, c.backSpeed);
    EXPECT_FLOAT_EQ(front().motor().maxMotorTorque, 500.0f);
  }
}

TEST_F(CarControlerTest, ACarWithBothControllersWinsOnceAndIsGoneAfterTwoSeconds) {
  LoadCar(true, true);
  // Held separately, because controler_ cannot be used to reach the object once the car is
  // destroyed.
  engine::Handle<engine::Object> car(controler_->gameObject());
  CarControllerDB::instance->moveTheCar(true);
  controler_->moveTheCar(true);
  // Advances one step at a time so that the win is caught within a step of its moment. The cap of
  // 100 steps makes a car that misses the flag fail the assertion below rather than loop forever.
  for (int step = 0; step < 100 && controler_->playOnce; ++step) Run(kStep);
  ASSERT_FALSE(controler_->playOnce);
  // Brackets the two seconds: the car still exists at 1.9 and is gone at 2.1.
  Run(1.9f);
  EXPECT_TRUE(car);
  Run(0.2f);
  EXPECT_FALSE(car);
  EXPECT_TRUE(Shown(manager().levelCompletePanel));
  EXPECT_EQ(progressions_, std::vector<std::string>{"Complete Level1"}) << "one level-complete flow";
}

}  // namespace
}  // namespace game::testing
