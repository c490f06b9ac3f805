// How every car behaves on the road: it rests on its springs, drives steadily under the car
// controller's drive and takes gentle slopes up and down.

#include "content/cars/car_design.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <string>

#include <gmock/gmock.h>

#include "car_fixture.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;
using testing::CarParts;
using testing::CarWorld;
using testing::ControllerDrive;
using testing::DesignOf;
using testing::TouchesGround;

// Both the hill's shape and the tilt limits of the slope test come from this angle.
constexpr float kSlopeDegrees = 15.0f;

// GoogleTest builds a new fixture for each test, so every car and every test gets its own physics
// world.
class CarOnTheRoadTest : public ::testing::TestWithParam<std::string> {
 protected:
  /// The car on flat ground (top at y = 0), at rest on its springs.
  CarParts SettledOnFlatGround() {
    world.Ground({{-50.0f, 0.0f}, {150.0f, 0.0f}});
    CarParts parts(world.PlaceCar(design, 0.0f, 0.0f));
    // PlaceCar leaves the lowest wheel 0.05 above the ground, so the car first drops and then
    // needs this time for its springs to come to rest.
    world.Steps(CarWorld::StepsIn(1.5f));
    return parts;
  }

  CarWorld world;
  // Bound to the entry inside CarDesigns(), not a copy. DesignOf throws if the parameter is not
  // the name of a design.
  const CarDesign& design = DesignOf(GetParam());
};

TEST_P(CarOnTheRoadTest, SettlesLevelOnBothWheelsWithTheBodyHeldClearOfTheGround) {
  const CarParts car = SettledOnFlatGround();
  EXPECT_TRUE(TouchesGround(*car.backWheel));
  EXPECT_TRUE(TouchesGround(*car.frontWheel));
  EXPECT_FALSE(TouchesGround(*car.chassis)) << "the springs carry the body";
  EXPECT_NEAR(car.tilt(), 0.0f, 3.0f);
  EXPECT_LT(glm::length(car.chassis->velocity()), 0.05f) << "at rest";
  // A little give: the body sits somewhat lower on its wheels than built, but not on its axles.
  const float sag = (car.frontWheel->position().y - car.chassis->position().y) - design.frontWheel.y;
  // Sag is how much nearer the body has come to the front wheel than designed. With a wheel
  // designed at y = -0.5 and found 0.4 below the body, it is -0.4 + 0.5 = 0.1. Zero would mean
  // springs that do not give.
  EXPECT_GT(sag, 0.005f);
  EXPECT_LT(sag, 0.25f);
}

TEST_P(CarOnTheRoadTest, DrivesRightAtASteadySpeedForFiveSecondsUprightAndOnTheGround) {
  // Level ground, and ground as grippy as a drawn line may be: a hard launch must not rear up.
  for (const float friction : {engine::PhysicsMaterial2D{}.friction, 1.0f}) {
    SCOPED_TRACE("ground friction " + std::to_string(friction));
    // A world for each friction, so the second run does not inherit the first one's speed or
    // position.
    CarWorld road;
    road.Ground({{-50.0f, 0.0f}, {150.0f, 0.0f}}, friction);
    const CarParts car(road.PlaceCar(design, 0.0f, 0.0f));
    road.Steps(CarWorld::StepsIn(1.5f));
    const float restingHeight = car.chassis->position().y;
    // Added only after the car has settled, so the resting height is measured without motor
    // torque.
    car.root->AddComponent<ControllerDrive>();

    std::vector<float> secondSpeeds;  // mean speed over each second after the first
    float worstTilt = 0.0f, highest = restingHeight;
    int airborneSteps = 0;
    for (int second = 0; second < 5; ++second) {
      const float startX = car.chassis->position().x;
      for (int step = 0; step < CarWorld::StepsIn(1.0f); ++step) {
        road.Steps(1);
        worstTilt = std::max(worstTilt, std::abs(car.tilt()));
        highest = std::max(highest, car.chassis->position().y);
        if (!TouchesGround(*car.backWheel) && !TouchesGround(*car.frontWheel)) ++airborneSteps;
      }
      // The distance covered in one second is the mean speed in units per second. The first second
      // is left out because it holds the launch from rest.
      if (second > 0) secondSpeeds.push_back(car.chassis->position().x - startX);
    }
    EXPECT_LT(worstTilt, 45.0f) << "it never turns over";
    EXPECT_LT(highest - restingHeight, 0.3f) << "it does not rear up or leap";
    EXPECT_LE(airborneSteps, 2) << "both wheels never leave the ground together";
    const float mean = std::accumulate(secondSpeeds.begin(), secondSpeeds.end(), 0.0f) / secondSpeeds.size();
    EXPECT_GT(mean, 2.0f);
    EXPECT_LT(mean, 12.0f);
    // The band follows the car's own mean: at 5 units a second, each second must lie between 4.5
    // and 5.5.
    for (const float speed : secondSpeeds) EXPECT_NEAR(speed, mean, 0.1f * mean) << "steady, not surging";
  }
}

TEST_P(CarOnTheRoadTest, ClimbsAGentleSlopeAndComesDownTheOtherSide) {
  // Flat, 8 units of climb, a 6-unit top, 8 units of descent, flat again.
  const float rise = 8.0f * std::tan(glm::radians(kSlopeDegrees));
  // The climb rises 8 * tan(15°), about 2.14 units. The car starts at x = -6 and settles on the
  // flat before it.
  world.Ground({{-30.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, rise}, {14.0f, rise}, {22.0f, 0.0f}, {80.0f, 0.0f}});
  const CarParts car(world.PlaceCar(design, -6.0f, 0.0f));
  world.Steps(CarWorld::StepsIn(1.0f));
  car.root->AddComponent<ControllerDrive>();

  // The extremes start at values that the first sample replaces. slowestClimb stays infinite if
  // the climb is never sampled, so it has meaning only together with the check that the car passed
  // x = 30.
  float worstTilt = 0.0f, steepestUp = 0.0f, steepestDown = 0.0f, slowestClimb = INFINITY;
  for (int step = 0; step < CarWorld::StepsIn(10.0f) && car.chassis->position().x < 30.0f; ++step) {
    world.Steps(1);
    const float tilt = car.tilt();
    worstTilt = std::max(worstTilt, std::abs(tilt));
    steepestUp = std::max(steepestUp, tilt);
    steepestDown = std::min(steepestDown, tilt);
    const float x = car.chassis->position().x;
    // The climb runs from x = 0 to 8; leaving out a unit at both ends keeps the bends in the
    // ground out of the speed sample.
    if (x > 1.0f && x < 7.0f) slowestClimb = std::min(slowestClimb, car.chassis->velocity().x);
  }
  EXPECT_GT(car.chassis->position().x, 30.0f) << "it gets over the hill";
  EXPECT_LT(worstTilt, 45.0f) << "without turning over";
  // Tilt is positive with the nose up, as the car faces right. The 5 degrees of allowance leave a
  // limit of 10 each way.
  EXPECT_GT(steepestUp, kSlopeDegrees - 5.0f) << "it follows the climb";
  EXPECT_LT(steepestDown, -(kSlopeDegrees - 5.0f)) << "and the descent";
  EXPECT_GT(slowestClimb, 1.0f) << "it never stalls on the way up";
}

TEST_P(CarOnTheRoadTest, RoofSensorMeetsTheGroundOnlyWhenTheCarLandsOnItsRoof) {
  world.Ground({{-50.0f, 0.0f}, {150.0f, 0.0f}});
  // The explicit return type keeps this a reference to the component on the roof object; a plain
  // auto return would hand back a copy that never records anything.
  const auto armedSensor = [](Object& car) -> testing::CollisionRecorder& {
    Object& roof = *car.FindChild("RoofCheck");
    roof.GetComponent<engine::Collider2D>()->SetEnabled(true);  // as the controller does while the car drives
    return roof.AddComponent<testing::CollisionRecorder>();
  };
  Object& upright = world.PlaceCar(design, -10.0f, 0.0f);
  const auto& uprightRoof = armedSensor(upright);
  upright.AddComponent<ControllerDrive>();
  // Placed 30 units ahead of the driving car. Even 12 units a second would cover only 24 in the
  // two seconds, so the cars do not meet.
  Object& overturned = world.PlaceCarOnItsRoof(design, 20.0f, 0.0f);
  const auto& overturnedRoof = armedSensor(overturned);
  world.Steps(CarWorld::StepsIn(2.0f));
  EXPECT_TRUE(uprightRoof.touched.empty()) << "driving upright, the roof touches nothing";
  // Each also passes on an empty list, so the emptiness check is what proves that the roof landed
  // at all.
  EXPECT_THAT(overturnedRoof.touched, ::testing::AllOf(::testing::Not(::testing::IsEmpty()), ::testing::Each("Ground")));
}

// CaseName turns the car's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cars, CarOnTheRoadTest, ::testing::ValuesIn(CarNames()), testing::CaseName);

TEST(CarTitles, ThePlayerReadsWordsNotTheTemplateNameRunTogether) {
  for (const CarDesign& design : CarDesigns()) {
    ASSERT_FALSE(design.title.empty()) << design.name;
    for (std::size_t i = 1; i < design.title.size(); ++i) {
      // A capital straight after a small letter marks words run together: "RedTruck" fails at
      // "dT", "Red Truck" passes. The casts matter because islower and isupper are undefined for
      // negative char values.
      EXPECT_FALSE(std::islower(static_cast<unsigned char>(design.title[i - 1])) &&
                   std::isupper(static_cast<unsigned char>(design.title[i])))
          << design.title;
    }
  }
}

}  // namespace
}  // namespace game::content
