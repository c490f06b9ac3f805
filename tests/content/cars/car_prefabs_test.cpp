/*
 * Checks the car templates as built and in motion. Name lookup comes first; the parameterised
 * tests then place a car in a CarWorld, either as a bare body or, with the last argument of
 * PlaceCar true, with its controllers. Bare bodies serve the checks of structure: wheels, joints,
 * driver and sizes. Playable cars are stepped through their life: held at the start, released by
 * moveTheCar, or blown apart by the Car_rellover routine. Parts are found by child name, and wheel
 * joints by position, back before front.
 */
#include "content/cars/car_prefabs.h"

#include <algorithm>
#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "car_fixture.h"
#include "content/cars/car_balance.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "game/vehicles/car_controler.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/explosive_force.h"
#include "game/vehicles/player_control.h"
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
  // Stops the test on a wrong count, so the loop below cannot index past either list.
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "names are unique";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names and designs must share one order, because a shop index is used for both.
    EXPECT_EQ(names[i], CarDesigns()[i].name) << "shop index " << i;
    const engine::Prefab prefab = CarPrefab(names[i]);
    ASSERT_TRUE(prefab) << names[i];
    EXPECT_EQ(prefab.name(), names[i]);
  }
}

TEST(CarPrefabTest, UnknownNameGivesAnEmptyTemplateAndTheLogNamesIt) {
  // Has to exist before the call, so that the message is logged while it listens.
  engine::LogCapture log;
  EXPECT_FALSE(CarPrefab("Tank"));
  EXPECT_TRUE(log.Contains("Tank"));
}

// World and car are new for every test, so a test may start, wreck or drop its car without
// touching the next one.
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
  // The back joint comes first in the component list. ControllerDrive gives its motor settings by
  // the same positions, so swapping the joints would swap the motors too.
  EXPECT_EQ(controller->backWheel.get(), joints.at(0));
  EXPECT_EQ(controller->frontWheel.get(), joints.at(1));
  Object& roof = *car.FindChild("RoofCheck");
  EXPECT_NE(roof.GetComponent<game::RolleverCheck>(), nullptr);
  ASSERT_EQ(controller->rolloverCheck.size(), 1u);
  EXPECT_EQ(controller->rolloverCheck[0].get(), &roof);
  auto* ray = car.GetComponent<game::RayCheck>();
  ASSERT_NE(ray, nullptr);
  const engine::Vec3 rayFrom = ray->rayPoint->transform().position();
  // A ray that began inside the outline could meet the car's own body instead of what lies beside
  // it.
  EXPECT_FALSE(car.GetComponent<engine::PolygonCollider2D>()->OverlapPoint({rayFrom.x, rayFrom.y}))
      << "the side ray starts outside the car";

  // Taken after the first step, so only movement during the hold is compared.
  const float startX = car.transform().position().x;
  world.Steps(CarWorld::StepsIn(1.0f));
  // No tolerance for creep: over a whole second on the ground, a held car must keep its x up to
  // float rounding.
  EXPECT_FLOAT_EQ(car.transform().position().x, startX) << "held until the line is accepted";
  EXPECT_FALSE(roof.GetComponent<engine::BoxCollider2D>()->enabled());

  // The one call that releases the car; the roof sensor, off during the hold, is expected on
  // afterwards.
  controller->moveTheCar(true);
  world.Steps(CarWorld::StepsIn(3.0f));
  const CarParts parts(car);
  // Eight units in three seconds from rest is a mean of about 2.7 a second, which a car merely
  // rolling on its springs would not reach.
  EXPECT_GT(car.transform().position().x - startX, 8.0f);
  EXPECT_LT(std::abs(parts.tilt()), 20.0f);
  EXPECT_TRUE(roof.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_FALSE(controller->isCarLose);
}

TEST_P(CarTemplateTest, ChassisTaggedCarCarriesBodyOutlineAndBothWheelsOnJointsBackFirst) {
  // No ground is laid: the car falls freely for one step, which does not matter to checks of its
  // structure.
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
  // The wheels were found by name and the joints by order, so this ties the two together: joint 0
  // must hold the child called BackWheel.
  EXPECT_EQ(joints[0]->connectedBody(), parts.backWheel);
  EXPECT_EQ(joints[1]->connectedBody(), parts.frontWheel);
  // Cars face right, so a smaller x is further back.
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
    // Were the tyre attached to the chassis body, the joint's motor would have nothing to turn.
    EXPECT_EQ(tyre->attachedRigidbody(), wheel) << "each wheel turns on its own body";
  }
}

TEST_P(CarTemplateTest, DriverIsARagdollWhoseHeadAloneHasItsColliderOnAndTheRoofSensorWaitsSwitchedOff) {
  Object& car = world.PlaceCar(design, 0.0f, 0.0f);
  // Read straight after placing, without a step, so this is the template's own state and not
  // something a controller has set.
  Object* driver = car.FindChild("Driver");
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->parent(), &car);
  std::set<std::string> limbs;
  for (std::size_t i = 0; i < driver->childCount(); ++i) {
    Object& limb = driver->child(i);
    SCOPED_TRACE(limb.name());
    limbs.insert(limb.name());
    const auto* body = limb.GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr) << "every limb is on its own body";
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Static) << "carried by the car, not simulated";
    const auto* collider = limb.GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    // The two flags go together: the head reports contacts as a trigger and pushes nothing, while
    // the other limbs take no part in collisions at all.
    EXPECT_EQ(collider->enabled(), limb.name() == "Head");
    EXPECT_EQ(collider->isTrigger(), limb.name() == "Head");
  }
  // Comparing whole sets catches a missing limb as well as one that was added or renamed.
  EXPECT_EQ(limbs, (std::set<std::string>{"Torso", "Head", "ArmBack", "ArmFront", "LegBack", "LegFront"}));
  EXPECT_EQ(driver->FindChild("Head")->tag(), "Head");

  Object* roof = car.FindChild("RoofCheck");
  ASSERT_NE(roof, nullptr);
  auto* sensor = roof->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(sensor, nullptr);
  EXPECT_FALSE(sensor->enabled());
}

TEST_P(CarTemplateTest, TheDriverOfAHeldCarShowsItsStartAndTheSecondControllerBalancesTheCarGently) {
  world.Ground({{-10.0f, 0.0f}, {60.0f, 0.0f}});
  Object& car = world.PlaceCar(design, 0.0f, 0.0f, true);
  world.Steps(2);
  const auto* driver = car.FindChild("Driver")->GetComponent<game::PlayerControl>();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(car.GetComponent<game::CarControllerDB>()->playerControl.get(), driver);
  // The car has not been released, so the driver must be in the start state and not yet in the
  // play state.
  EXPECT_TRUE(driver->animator->GetBool("start")) << "whichever controller holds the car first";
  EXPECT_FALSE(driver->animator->GetBool("play"));

  const auto* second = car.GetComponent<game::CarControler>();
  ASSERT_NE(second, nullptr) << "teleport entrances take only cars that carry it";
  EXPECT_EQ(second->playerControl.get(), driver);
  EXPECT_EQ(second->car_wheelJoint2d_back.get(), car.GetComponents<engine::WheelJoint2D>().at(0));
  EXPECT_EQ(second->car_wheelJoint2d_front.get(), car.GetComponents<engine::WheelJoint2D>().at(1));
  // CarBalance and this controller both carry a balance point; they have to agree, or the car's
  // balance would depend on which one was used.
  EXPECT_EQ(second->centerOfMass, car.GetComponent<CarBalance>()->centerOfMass()) << "the design's balance point";
  EXPECT_GT(second->centerOfMass.x, design.backWheel.x);
  EXPECT_LT(second->centerOfMass.x, design.frontWheel.x);
  EXPECT_GT(second->centerOfMass.y, design.backWheel.y - design.wheels.radius) << "between the wheels, above the road";
  // For a chassis of 100 and wheels of 10 each this is 120 * 9.81, about 1177, and the push has to
  // stay below about 118. The force points down, so its y is negated for the comparison.
  const float weight = (design.mass + 2.0f * design.wheels.mass) * 9.81f;
  EXPECT_LT(-second->downForce.y, 0.1f * weight) << "a gentle push, for a light car";
  EXPECT_GT(-second->downForce.y, 0.0f);
  EXPECT_EQ(second->downForce.x, 0.0f);
}

TEST_P(CarTemplateTest, ADestroyedCarBreaksApartThrowingItsDriverAndDebris) {
  world.Ground({{-10.0f, 0.0f}, {60.0f, 0.0f}});
  Object& car = world.PlaceCar(design, 0.0f, 0.0f, true);
  world.Steps(2);
  auto& controller = *car.GetComponent<game::CarControllerDB>();
  auto* effect = car.FindChild("Explosion")->GetComponent<game::ExplosiveForce>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(controller.explosion.get(), effect);
  ASSERT_GE(effect->childObjects.size(), 4u);
  for (const auto& piece : effect->childObjects) EXPECT_FALSE(piece->activeSelf()) << "debris waits hidden";
  ASSERT_TRUE(controller.explosionEffects);
  EXPECT_FALSE(controller.explosionEffects->activeSelf());
  // FindChild reaches below direct children: the head hangs under Driver, not under the car
  // itself.
  Object& head = *car.FindChild("Head");
  const float headStart = head.transform().position().y;
  // Where each piece sat before the blast. The last loop pairs these with childObjects by index,
  // so both must keep the same order.
  std::vector<engine::Vec3> built;
  for (const auto& piece : effect->childObjects) built.push_back(piece->transform().position());

  // Starts the wreck directly, so the test does not have to turn the car over first. The work is
  // done over the following steps, as a routine of the controller.
  controller.StartRoutine(controller.Car_rellover());
  // Short on purpose: the head is checked for height, and given longer it would fall back again.
  world.Steps(CarWorld::StepsIn(0.3f));
  EXPECT_TRUE(controller.explosionEffects->activeSelf());
  EXPECT_FALSE(car.FindChild("Bodywork")->activeSelf()) << "no floating windows";
  EXPECT_FALSE(car.GetComponent<engine::Rigidbody2D>()->simulated());
  EXPECT_GT(head.transform().position().y, headStart + 0.5f) << "the driver flies up";
  // The limbs are built static and carried by the car; only a dynamic body can be thrown.
  EXPECT_EQ(head.GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  for (std::size_t i = 0; i < built.size(); ++i) {
    const Object& piece = *effect->childObjects[i];
    EXPECT_TRUE(piece.activeSelf());
    // The distance counts in any direction, as pieces may fly to either side.
    EXPECT_GT(glm::length(piece.transform().position() - built[i]), 0.3f) << "thrown";
    EXPECT_EQ(piece.layer(), game::ExplosiveForce::kThrownLayer);
  }
}

TEST_P(CarTemplateTest, IsAboutFourUnitsLongWithItsWheels) {
  // Starts from the wheels' outer edges and lets the outline widen the span. Wheels reaching from
  // -1.7 to 1.6 under an outline from -1.8 to 1.9 give a length of 3.7.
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
  // The copies stand 10 units apart and a car is at most 4.5 long, so they do not touch.
  Object& first = world.PlaceCar(design, -5.0f, 0.0f);
  Object& second = world.PlaceCar(design, 5.0f, 0.0f);
  world.Steps(1);
  for (Object* car : {&first, &second}) {
    for (const engine::WheelJoint2D* joint : car->GetComponents<engine::WheelJoint2D>()) {
      ASSERT_NE(joint->connectedBody(), nullptr);
      // Fails if the second copy's joints still point at the first copy's wheels.
      EXPECT_EQ(joint->connectedBody()->gameObject().parent(), car);
    }
  }
}

// Every test of the suite runs once for each name in CarNames(), so a new car is covered as soon
// as it is listed there.
INSTANTIATE_TEST_SUITE_P(Cars, CarTemplateTest, ::testing::ValuesIn(CarNames()), testing::CaseName);

}  // namespace
}  // namespace game::content
