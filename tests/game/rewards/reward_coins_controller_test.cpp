/*
 * Tests the animation that sends a group of interface coins to a counter when the group is
 * activated. The fixture builds the counter and an inactive group, attaches one of two flight
 * components, and leaves the activation to the test. Positions and visibility are then sampled at
 * chosen moments, once for the version that resets and hides, and once for the shop's version,
 * whose coins stay.
 */
#include "game/rewards/reward_coins_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "tests/game/rewards/rewards_world.h"

namespace game {
namespace {

using testing::RewardsWorld;

/// A group of `count` interface coins at (10 i, 0) flying to a counter at (500, 900); inactive.
class CoinFlightTest : public ::testing::Test {
 protected:
  // The flight type is a parameter so that both controllers run on the same layout. The group
  // stays inactive until the test activates it, which gives the coins and the target time to be in
  // place.
  template <class Flight>
  Flight& Build(int count, int coinsToAdd = 0) {
    engine::Object& counter = world_.Add("CoinCounter");
    auto& target = counter.AddComponent<engine::RectTransform>();
    target.anchoredPosition = {500, 900};
    group_ = &world_.Add("CoinsAnim");
    group_->SetActive(false);
    auto& flight = group_->AddComponent<Flight>();
    for (int i = 0; i < count; ++i) {
      group_->CreateChild("Coin" + std::to_string(i)).AddComponent<engine::RectTransform>().anchoredPosition = {
          10.0f * static_cast<float>(i), 0.0f};
    }
    flight.toPos = target;
    flight.coinsToAdd = coinsToAdd;
    return flight;
  }
  // The coins are the group's only children, so a child's index is the coin's number.
  engine::Vec2 CoinAt(std::size_t i) const {
    return group_->child(i).GetComponent<engine::RectTransform>()->anchoredPosition;
  }

  RewardsWorld world_;
  engine::Object* group_ = nullptr;
};

TEST_F(CoinFlightTest, TheCoinsPopUpFlyToTheCounterThenResetAndHide) {
  Build<RewardCoinsController>(3, 50);
  group_->SetActive(true);
  // Checked before any frame has run: activation itself shrinks the coins to nothing.
  EXPECT_EQ(group_->child(0).transform().localScale(), engine::Vec3(0.0f));
  world_.Seconds(1.0);  // pops, 0.2 s, three flights 0.1 s apart of 0.3 s each
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(CoinAt(i), engine::Vec2(500, 900)) << i;
  EXPECT_TRUE(group_->activeSelf());
  world_.Seconds(0.5);  // 0.2 s + ten frames of hold + 1 s from the start
  EXPECT_FALSE(group_->activeSelf());
  EXPECT_EQ(CoinAt(2), engine::Vec2(20, 0)) << "back where it started";
  EXPECT_EQ(group_->child(2).transform().localScale(), engine::Vec3(0.0f));

  group_->SetActive(true);  // a second activation replays the same coins
  world_.Seconds(1.0);
  EXPECT_EQ(CoinAt(1), engine::Vec2(500, 900));
}

// `coinsToAdd` sets the hold even with no coins to fly: 300 gives 60 frames, counted here as one
// second, so hiding moves from about 1.2 s to 2.2 s. A negative count adds no frames.
TEST_F(CoinFlightTest, AnEmptyGroupStillHidesItselfAfterItsHold) {
  struct Case {
    int coinsToAdd;
    double hidesBy;  ///< seconds: 0.2 + one frame per five coins + 1
  };
  for (const Case c : {Case{0, 1.25}, Case{-5, 1.25}, Case{300, 2.25}}) {
    SCOPED_TRACE(c.coinsToAdd);
    // Each case gets a fresh scene, so the group hidden by the previous one cannot affect it.
    world_.LoadScene("gameScene");
    Build<RewardCoinsController>(0, c.coinsToAdd);
    group_->SetActive(true);
    // The group is checked 0.1 s before the listed time and again 0.05 s after it.
    world_.Seconds(c.hidesBy - 0.1);
    EXPECT_TRUE(group_->activeSelf());
    world_.Seconds(0.15);
    EXPECT_FALSE(group_->activeSelf());
  }
}

// Three seconds is well past the moment when the other controller would have hidden its group.
TEST_F(CoinFlightTest, TheShopsCoinsStayWhereTheyLand) {
  Build<RewardCoinControllerShop>(2);
  group_->SetActive(true);
  world_.Seconds(3.0);
  EXPECT_TRUE(group_->activeSelf());
  EXPECT_EQ(CoinAt(0), engine::Vec2(500, 900));
  EXPECT_EQ(CoinAt(1), engine::Vec2(500, 900));
}

}  // namespace
}  // namespace game
