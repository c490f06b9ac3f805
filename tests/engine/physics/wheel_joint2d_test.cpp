/*
 * Builds small scenes of ground, bodies and wheel joints, runs the physics for a number of steps
 * and checks where things ended up. MakeCar supplies the car, except in the last test, which makes
 * the wheels children of the chassis. Both joints sit on the chassis, and the tests reach a wheel
 * through its joint's connectedBody(). Results are mostly read after Steps(), since the physics
 * moves on there.
 */
#include "engine/physics/wheel_joint2d.h"

#include <cmath>
#include <string>

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::BuildBand;
using testing::PhysicsTest;

/// A car of three bodies: a chassis box and two wheels on motorised wheel joints.
struct Car {
  Object* chassis;
  WheelJoint2D* front;
  WheelJoint2D* back;
};

class WheelJointTest : public PhysicsTest {
 protected:
  // Each wheel is put at the same offset, 1.1 to one side and 0.6 down, that its joint gets as
  // anchor, so the suspension starts at its anchors. With the car at y = 1.2 the wheels' lowest
  // points are at 0.15, a short drop onto ground whose top is y = 0.
  Car MakeCar(Vec2 at, float motorSpeed) {
    Object& chassis = Make("Car", at);
    auto& body = chassis.AddComponent<Rigidbody2D>();
    body.SetMass(4.0f);
    chassis.AddComponent<BoxCollider2D>().SetSize({3.0f, 0.6f});
    Car car{&chassis, nullptr, nullptr};
    for (float side : {1.0f, -1.0f}) {
      Object& wheel = Make(side > 0 ? "FrontWheel" : "BackWheel", at + Vec2(1.1f * side, -0.6f));
      wheel.AddComponent<Rigidbody2D>().SetMass(1.0f);
      auto& circle = wheel.AddComponent<CircleCollider2D>();
      circle.SetRadius(0.45f);
      circle.SetMaterial({1.0f, 0.0f});
      auto& joint = chassis.AddComponent<WheelJoint2D>();
      joint.SetAnchor({1.1f * side, -0.6f});
      joint.SetConnectedBody(wheel.GetComponent<Rigidbody2D>());
      joint.SetMotor({motorSpeed, 500.0f});
      // The motor is on even for a speed of 0, so such a car has a motor told to stand still, not
      // free wheels.
      joint.SetUseMotor(true);
      (side > 0 ? car.front : car.back) = &joint;
    }
    return car;
  }
};

struct MotorCase {
  // Also the suffix of the generated test name, so it must be unique and hold only letters, digits
  // and underscores.
  std::string name;
  float speed;      ///< degrees per second
  float direction;  ///< expected sign of the car's travel along x
  friend void PrintTo(const MotorCase& c, std::ostream* out) { *out << c.name; }
};

class WheelMotorTest : public WheelJointTest, public ::testing::WithParamInterface<MotorCase> {};

TEST_P(WheelMotorTest, DrivesTheCarTheWayItsSpeedSays) {
  Ground({0, -0.5f}, {60, 1});
  const Car car = MakeCar({0, 1.2f}, GetParam().speed);
  Steps(100);
  const float travelled = car.chassis->transform().position().x;
  if (GetParam().direction == 0.0f) {
    EXPECT_NEAR(travelled, 0.0f, 0.05f);
  } else {
    // 360 deg/s on a 0.45 radius wheel rolls about 2.8 units a second.
    EXPECT_GT(travelled * GetParam().direction, 3.0f);
    EXPECT_NEAR(std::abs(car.front->jointSpeed()), std::abs(GetParam().speed), 0.1f * std::abs(GetParam().speed));
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, WheelMotorTest,
                         ::testing::Values(MotorCase{"positive_drives_forward", 360.0f, 1.0f},
                                           MotorCase{"negative_drives_back", -360.0f, -1.0f},
                                           MotorCase{"zero_holds", 0.0f, 0.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WheelJointTest, SuspensionHoldsTheChassisUpWhateverTheBodiesWereAtFirst) {
  Ground({0, -0.5f}, {60, 1});
  const Car car = MakeCar({0, 1.2f}, 0.0f);
  // Held kinematic while the level waits, then released, as the car controller does.
  for (Rigidbody2D* body : {car.chassis->GetComponent<Rigidbody2D>(), car.front->connectedBody(), car.back->connectedBody()}) {
    body->SetBodyType(RigidbodyType2D::Kinematic);
  }
  // A kinematic body has no mass in Box2D, so a stiffness worked out from the masses during these
  // steps would not fit the released car. The joint has to take the masses again afterwards.
  Steps(10);
  for (Rigidbody2D* body : {car.chassis->GetComponent<Rigidbody2D>(), car.front->connectedBody(), car.back->connectedBody()}) {
    body->SetBodyType(RigidbodyType2D::Dynamic);
  }
  Steps(100);
  // Wheels at rest have their centres at 0.45, so unloaded springs would hold the chassis at 0.45
  // + 0.6 = 1.05. The limit allows 0.3 of sag; a chassis lying on the ground would be at 0.3.
  EXPECT_GT(car.chassis->transform().position().y, 0.75f) << "the springs carry the chassis above the wheels";
}

TEST_F(WheelJointTest, TheSpringFollowsAMassChangedAfterTheJointWasMade) {
  const Car car = MakeCar({0, 1.2f}, 0.0f);
  Steps(1);
  // The spring's frequency cancels out in the ratio taken below, which should be 0.9756 / 0.8,
  // about 1.22.
  const float before = car.front->box2dJoint()->GetStiffness();
  car.chassis->GetComponent<Rigidbody2D>()->SetMass(40.0f);
  Steps(1);
  // The spring works on the pair's reduced mass: 4 * 1 / 5 at first, 40 * 1 / 41 now.
  EXPECT_NEAR(car.front->box2dJoint()->GetStiffness() / before, (40.0f / 41.0f) / 0.8f, 1e-4f);
}

TEST_F(WheelJointTest, CarDrivesAcrossADrawnBandBridgingAGapWithoutSnagging) {
  Ground({-10, -0.5f}, {20, 1}, "LeftGround");
  Ground({17, -0.5f}, {20, 1}, "RightGround");  // a gap from x = 0 to x = 7
  Object& line = Make("Line", {0, 0});
  line.SetTag("line");
  line.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  line.GetComponent<Rigidbody2D>()->SetMass(5.0f);
  auto& band = line.AddComponent<PolygonCollider2D>();
  std::vector<Vec2> stroke;  // a sagging, slightly wavy stroke resting on both banks
  for (int i = 0; i <= 100; ++i) {
    const float x = -1.5f + 0.1f * static_cast<float>(i);
    // x runs from -1.5 to 8.5, so 1.5 units lie over each bank. The sag is deepest in the middle:
    // at x = 3.5 the height is about -0.28.
    stroke.push_back({x, 0.15f - 0.4f * std::sin(glm::pi<float>() * (x + 1.5f) / 10.0f) + 0.03f * std::sin(3.0f * x)});
  }
  BuildBand(stroke, 0.15f, [&](const std::vector<Vec2>& outline) { band.SetPath(outline); });
  // The outline must end up as many shapes, or there would be no seams for the wheels to catch on.
  ASSERT_GT(band.shapeCount(), 50);
  line.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
  Steps(25);  // the line settles on the banks

  const Car car = MakeCar({-6, 1.2f}, 400.0f);
  // Infinity lets the first sample win. With no sample it would pass the speed check, so the check
  // on reaching the far bank has to hold as well.
  float slowest = INFINITY;
  for (int step = 0; step < 400 && car.chassis->transform().position().x < 11.0f; ++step) {
    Steps(1);
    const float x = car.chassis->transform().position().x;
    if (x > -1.0f && x < 7.0f) slowest = std::min(slowest, car.chassis->GetComponent<Rigidbody2D>()->velocity().x);
  }
  EXPECT_GT(car.chassis->transform().position().x, 11.0f) << "the car reaches the far bank";
  EXPECT_GT(slowest, 0.5f) << "it never stops on the line's seams";
  // Brings the angle into -180 to 180, so 350 degrees counts as a tilt of -10 and whole turns drop
  // out.
  const float tilt = std::remainder(car.chassis->GetComponent<Rigidbody2D>()->rotation(), 360.0f);
  EXPECT_LT(std::abs(tilt), 30.0f) << "and stays upright";
}

TEST_F(WheelJointTest, JointGoesWithEitherBodyAndComesBackWithIt) {
  Ground({0, -0.5f}, {60, 1});
  const Car car = MakeCar({0, 1.2f}, 0.0f);
  Object& wheel = car.front->connectedBody()->gameObject();
  ASSERT_NE(car.front->box2dJoint(), nullptr);
  wheel.SetActive(false);
  Steps(2);
  wheel.SetActive(true);
  Steps(2);
  EXPECT_NE(car.front->box2dJoint(), nullptr);
  Destroy(wheel);
  Steps(2);
  EXPECT_EQ(car.front->box2dJoint(), nullptr) << "Box2D dropped it with the wheel's body";
  EXPECT_EQ(car.front->connectedBody(), nullptr);
  // Steps on with a joint that has lost its wheel, to show that the update copes with the null
  // body.
  Steps(2);
}

TEST_F(WheelJointTest, AHiddenCarMovedAndShownAgainArrivesWholeWithItsWheelsOnTheirAnchors) {
  Ground({0, -0.5f}, {60, 1});
  Ground({30, 9.5f}, {20, 1}, "FarGround");
  // The wheels are the chassis's children, as in the game's car templates.
  Object& chassis = Make("Car", {0, 1.2f});
  chassis.AddComponent<Rigidbody2D>().SetMass(4.0f);
  chassis.AddComponent<BoxCollider2D>().SetSize({3.0f, 0.6f});
  std::vector<WheelJoint2D*> joints;
  for (float side : {1.0f, -1.0f}) {
    Object& wheel = chassis.CreateChild(side > 0 ? "FrontWheel" : "BackWheel");
    wheel.transform().SetLocalPosition({1.1f * side, -0.6f, 0.0f});
    wheel.AddComponent<Rigidbody2D>().SetMass(1.0f);
    wheel.AddComponent<CircleCollider2D>().SetRadius(0.45f);
    auto& joint = chassis.AddComponent<WheelJoint2D>();
    joint.SetAnchor({1.1f * side, -0.6f});
    joint.SetConnectedBody(wheel.GetComponent<Rigidbody2D>());
    joint.SetMotor({360.0f, 500.0f});
    joint.SetUseMotor(true);
    joints.push_back(&joint);
  }
  Steps(60);
  const Vec2 before = chassis.GetComponent<Rigidbody2D>()->velocity();
  ASSERT_GT(before.x, 1.0f) << "the car drives before it is hidden";

  chassis.SetActive(false);
  Steps(5);
  // The wheels follow as children, and their bodies must turn up at the new place when shown.
  // FarGround spans x from 20 to 40 with its top at y = 10.
  chassis.transform().SetPosition({25.0f, 11.0f, 0.0f});
  Steps(5);
  chassis.SetActive(true);
  // Read before the next step, so gravity and the motor have not yet changed the speed.
  EXPECT_NEAR(chassis.GetComponent<Rigidbody2D>()->velocity().x, before.x, 1e-4f) << "shown with the speed it had";
  Steps(60);
  for (WheelJoint2D* joint : joints) {
    Object& wheel = joint->connectedBody()->gameObject();
    // In the chassis's own space the car's place and tilt drop out, so the wheel can be compared
    // with the anchor directly.
    const Vec3 local = chassis.transform().InverseTransformPoint(wheel.transform().position());
    // On its suspension near the anchor; a torn-off wheel ends up metres away.
    EXPECT_LT(glm::distance(Vec2(local), joint->anchor()), 0.5f) << wheel.name() << " stays on its anchor";
  }
  EXPECT_GT(chassis.transform().position().x, 27.0f) << "it drives on from where it was put";
  EXPECT_GT(chassis.transform().position().y, 10.0f);
}

}  // namespace
}  // namespace engine
