#include "content/cars/car_prefabs.h"

#include <algorithm>
#include <set>

#include "car_fixture.h"
#include "engine/base/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/ray_check.h"
#include "game/vehicles/rollever_check.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;
using testing::CarParts;
using testing::CarWorld;
using testing::DesignOf;

TEST(CarNamesTest, SixDifferentCarsInTheDesignsOrderEachWithItsTemplate) {
  const auto& names = CarNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names are unique";
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], CarDesigns()[i].name) << "shop index " << i;
    const engine::Prefab prefab = CarPrefab(names[i]);
    ASSERT_TRUE(prefab) << names[i];
    EXPECT_EQ(prefab.name(), names[i]);
  }
}

TEST(CarPrefabTest, UnknownNameGivesAnEmptyTemplateAndTheLogNamesIt) {
  engine::LogCapture log;
  EXPECT_FALSE(CarPrefab("Tank"));
  EXPECT_TRUE(log.Contains("Tank"));
}

class CarTemplateTest : public ::testing::TestWithParam<std::string> {
 protected:
  CarWorld world;
  const CarDesign& design = DesignOf(GetParam());
};

TEST_P(CarTemplateTest, PlayableCarIsHeldUntilStartedThenItsControllerDrivesItAlong) {
  world.Ground({{-10.0f, 0.0f}, {60.0f, 0.0f}});
  Object& car = world.PlaceCar(design, 0.0f, 0.0f, true);
  world.Steps(1);
  auto* controller = car.GetComponent<game::CarControllerDB>();
  ASSERT_NE(controller, nullptr);
  const auto joints = car.GetComponents<engine::WheelJoint2D>();
  EXPECT_EQ(controller->backWheel.get(), joints.at(0));
  EXPECT_EQ(controller->frontWheel.get(), joints.at(1));
  Object& roof = *car.FindChild("RoofCheck");
  EXPECT_NE(roof.GetComponent<game::RolleverCheck>(), nullptr);
  ASSERT_EQ(controller->rolloverCheck.size(), 1u);
  EXPECT_EQ(controller->rolloverCheck[0].get(), &roof);
  auto* ray = car.GetComponent<game::RayCheck>();
  ASSERT_NE(ray, nullptr);
  const engine::Vec3 rayFrom = ray->rayPoint->transform().position();
  EXPECT_FALSE(car.GetComponent<engine::PolygonCollider2D>()->OverlapPoint({rayFrom.x, rayFrom.y}))
      << "the side ray starts outside the car";

  const float startX = car.transform().position().x;
  world.Steps(CarWorld::StepsIn(1.0f));
  EXPECT_FLOAT_EQ(car.transform().position().x, startX) << "held until the line is accepted";
  EXPECT_FALSE(roof.GetComponent<engine::BoxCollider2D>()->enabled());

  controller->moveTheCar(true);
  world.Steps(CarWorld::StepsIn(3.0f));
  const CarParts parts(car);
  EXPECT_GT(car.transform().position().x - startX, 8.0f);
  EXPECT_LT(std::abs(parts.tilt()), 20.0f);
  EXPECT_TRUE(roof.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(controller->isCarLose);
}

TEST_P(CarTemplateTest, ChassisTaggedCarCarriesBodyOutlineAndBothWheelsOnJointsBackFirst) {
  Object& car = world.PlaceCar(design, 0.0f, 0.0f);
  world.Steps(1);
  const CarParts parts(car);
  EXPECT_EQ(car.name(), design.name);
  EXPECT_EQ(car.tag(), "car");
  ASSERT_NE(parts.chassis, nullptr);
  EXPECT_EQ(parts.chassis->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(parts.chassis->mass(), design.mass);
  auto* outline = car.GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(outline, nullptr);
  EXPECT_GT(outline->shapeCount(), 0) << "the outline is solid";

  const auto joints = car.GetComponents<engine::WheelJoint2D>();
  ASSERT_EQ(joints.size(), 2u);
  EXPECT_EQ(joints[0]->connectedBody(), parts.backWheel);
  EXPECT_EQ(joints[1]->connectedBody(), parts.frontWheel);
  EXPECT_LT(joints[0]->anchor().x, joints[1]->anchor().x) << "the back wheel is behind the front one";
  for (const engine::WheelJoint2D* joint : joints) {
    EXPECT_NE(joint->box2dJoint(), nullptr);
    EXPECT_FALSE(joint->useMotor()) << "motors stay off until the controller starts the car";
    EXPECT_GT(joint->suspension().frequency, 0.0f) << "the wheels are sprung, not rigid";
  }
  for (const engine::Rigidbody2D* wheel : {parts.backWheel, parts.frontWheel}) {
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->gameObject().tag(), "car");
    EXPECT_EQ(wheel->gameObject().parent(), &car);
    EXPECT_EQ(wheel->bodyType(), engine::RigidbodyType2D::Dynamic);
    const auto* tyre = wheel->gameObject().GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(tyre, nullptr);
    EXPECT_FLOAT_EQ(tyre->radius(), design.wheels.radius);
    EXPECT_EQ(tyre->attachedRigidbody(), wheel) << "each wheel turns on its own body";
  }
}

TEST_P(CarTemplateTest, DriverHasAHeadAndNoCollidersAndTheRoofSensorWaitsSwitchedOff) {
  Object& car = world.PlaceCar(design, 0.0f, 0.0f);
  Object* driver = car.FindChild("Driver");
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->parent(), &car);
  Object* head = driver->FindChild("Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->parent(), driver) << "the head is one of the figure's limbs";
  EXPECT_EQ(head->tag(), "Head");
  EXPECT_TRUE(driver->GetComponentsInChildren<engine::Collider2D>(true).empty());

  Object* roof = car.FindChild("RoofCheck");
  ASSERT_NE(roof, nullptr);
  auto* sensor = roof->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(sensor, nullptr);
  EXPECT_FALSE(sensor->enabled());
}

TEST_P(CarTemplateTest, IsAboutFourUnitsLongWithItsWheels) {
  float left = design.backWheel.x - design.wheels.radius;
  float right = design.frontWheel.x + design.wheels.radius;
  for (const Vec2 p : design.outline) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  EXPECT_GE(right - left, 3.5f);
  EXPECT_LE(right - left, 4.5f);
}

TEST_P(CarTemplateTest, EveryCopyJoinsItsOwnWheels) {
  Object& first = world.PlaceCar(design, -5.0f, 0.0f);
  Object& second = world.PlaceCar(design, 5.0f, 0.0f);
  world.Steps(1);
  for (Object* car : {&first, &second}) {
    for (const engine::WheelJoint2D* joint : car->GetComponents<engine::WheelJoint2D>()) {
      ASSERT_NE(joint->connectedBody(), nullptr);
      EXPECT_EQ(joint->connectedBody()->gameObject().parent(), car);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cars, CarTemplateTest, ::testing::ValuesIn(CarNames()), testing::CaseName);

}  // namespace
}  // namespace game::content
