/*
 * Drops a car onto a coin and follows the pickup through its stages: contact switches the coin's
 * collider off, the coin flies to its end point, and landing counts it and deactivates it. Without
 * an end point the count happens at contact. The parameterised test drops a wheel on a coin and on
 * a key to show that the controller is what collects them.
 */
#include "game/elements/coin.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "game/elements/element_prefabs.h"
#include "game/elements/key.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

class CoinTest : public testing::ElementsTest {
 protected:
  /// A coin at the origin, the player car above it and a ground below both.
  void LoadCoin() {
    // The car falls from 1.2 through the coin at 0 and on to the ground, whose top is at -2.5.
    Load([this](engine::Scene& scene) {
      AddGround(scene, {0, -3}, {8, 1});
      coin_ = &scene.Instantiate(CoinPrefab());
      car_ = &AddCar(scene, {0, 1.2f});
      point_ = &scene.CreateObject("CoinPoint");
      point_->transform().SetPosition({1.5f, 3.0f, 0});
    });
  }
  Coin& coin() { return *coin_->GetComponent<Coin>(); }
  // The disabled collider marks contact; the coin object itself stays active until it lands.
  bool Taken() { return !coin_->GetComponent<engine::Collider2D>()->enabled(); }

  Object* coin_ = nullptr;
  Object* car_ = nullptr;
  Object* point_ = nullptr;
};

TEST_F(CoinTest, ATakenCoinFliesToItsPointFollowingItAndIsCountedOnceWhenItLands) {
  LoadCoin();
  // Assigned after loading, because a scene without a manager leaves it empty.
  coin().endPosition = *point_;  // the coin counter's place in a full game scene
  coin().time = 0.5f;
  Fall(*car_);
  ASSERT_TRUE(FramesUntil([&] { return Taken(); }));
  EXPECT_EQ(Constants::coinsCollected, 0) << "a coin in flight is not counted yet";
  Frames(10);
  // At 60 frames a second the 0.5 second flight takes about 30 frames, so the target moves a third
  // of the way in. A target read only at the start would end the coin at (1.5, 3).
  point_->transform().SetPosition({-1.0f, 2.0f, 0});  // the counter moves during the flight
  ASSERT_TRUE(FramesUntil([&] { return !coin_->activeSelf(); }, 40));
  EXPECT_EQ(Constants::coinsCollected, 1);
  EXPECT_NEAR(coin_->transform().position().x, -1.0f, 1e-4f);
  EXPECT_NEAR(coin_->transform().position().y, 2.0f, 1e-4f);
  // As long as another whole flight, to catch a second count.
  Frames(30);
  EXPECT_EQ(Constants::coinsCollected, 1);
}

TEST_F(CoinTest, WithoutAGameSceneManagerACoinIsCountedAtContact) {
  LoadCoin();
  EXPECT_FALSE(coin().endPosition) << "no game-scene manager: nowhere to fly";
  Fall(*car_);
  ASSERT_TRUE(FramesUntil([&] { return Taken(); }));
  EXPECT_EQ(Constants::coinsCollected, 1);
  EXPECT_FALSE(coin_->activeSelf());
}

TEST_F(CoinTest, ACoinDisabledDuringItsFlightIsNotCountedWhenTheFlightEnds) {
  LoadCoin();
  coin().endPosition = *point_;
  coin().time = 0.2f;
  Fall(*car_);
  ASSERT_TRUE(FramesUntil([&] { return Taken(); }));
  // The flight lasts about 12 frames, so the 30 that follow run well past its end. The coin
  // staying active shows that the landing step was skipped as a whole.
  coin().SetEnabled(false);
  Frames(30);
  EXPECT_EQ(Constants::coinsCollected, 0);
  EXPECT_TRUE(coin_->activeSelf());
}

struct Pickup {
  std::string name;
  std::function<engine::Prefab()> prefab;
};
void PrintTo(const Pickup& pickup, std::ostream* os) { *os << pickup.name; }

class CarPartTest : public testing::ElementsTest, public ::testing::WithParamInterface<Pickup> {};

TEST_P(CarPartTest, APartOfTheCarWithoutTheControllerPicksNothingUp) {
  Object* pickup = nullptr;
  Object* wheel = nullptr;
  Load([&](engine::Scene& scene) {
    AddGround(scene, {0, -3}, {8, 1});
    AddCar(scene, {3, 0});  // the controller is in the scene, on another object
    pickup = &scene.Instantiate(GetParam().prefab());
    // The wheel is built with the same "car" argument as the car and lacks only the controller.
    wheel = &AddLoosePart(scene, {0, 1.2f});
  });
  Fall(*wheel);
  // Below -1.5 the wheel has passed right through the pickup's place at the origin, so the checks
  // don't run before a contact could happen.
  ASSERT_TRUE(FramesUntil([&] { return wheel->transform().position().y < -1.5f; }));
  EXPECT_TRUE(pickup->activeSelf());
  EXPECT_TRUE(pickup->GetComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(Constants::coinsCollected, 0);
  EXPECT_EQ(Constants::keyCollected, 0);
}

INSTANTIATE_TEST_SUITE_P(Pickups, CarPartTest,
                         ::testing::Values(Pickup{"Coin", CoinPrefab}, Pickup{"Key", KeyPrefab}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
