#include "content/cars/car_balance.h"

#include "car_fixture.h"

namespace game::content {
namespace {

using testing::CarParts;
using testing::CarWorld;

TEST(CarBalanceTest, ChassisKeepsItsCentreOfMassThroughDeactivationAndIsTornDownSafely) {
  const CarDesign& design = CarDesigns().front();
  CarWorld world;
  world.Ground({{-20.0f, 0.0f}, {20.0f, 0.0f}});
  const CarParts car(world.PlaceCar(design, 0.0f, 0.0f));
  world.Steps(2);
  EXPECT_NEAR(car.chassis->centerOfMass().x, design.centerOfMass.x, 1e-5f);
  EXPECT_NEAR(car.chassis->centerOfMass().y, design.centerOfMass.y, 1e-5f);

  // Its colliders leave the body and come back; a centre without a shape would be refused.
  car.root->SetActive(false);
  world.Steps(2);
  car.root->SetActive(true);
  world.Steps(2);
  EXPECT_NEAR(car.chassis->centerOfMass().y, design.centerOfMass.y, 1e-5f) << "set again once the shapes are back";

  engine::Destroy(*car.root);
  world.Steps(2);
  EXPECT_EQ(world.scene().roots().size(), 1u) << "only the ground is left";
}

}  // namespace
}  // namespace game::content
