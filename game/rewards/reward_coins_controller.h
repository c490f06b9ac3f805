#pragma once
// Coins that pop up and fly one after another to the coin counter when coins are granted.
//
//   RewardCoinsController     the level-complete panel's and the multiplier's coins: each flight
//                             plays the coin sound, then the group puts itself back and hides
//   RewardCoinControllerShop  the shop's coins: silent, and they stay where they land
//
// The coins are the object's own children; both start each time their object is activated.

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CoinFlight : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.2f;        ///< each coin grows to full size
  static constexpr float kBeforeFlightSeconds = 0.2f;
  static constexpr float kFlightSeconds = 0.3f;     ///< each coin's trip to the counter
  static constexpr float kBetweenFlightsSeconds = 0.1f;

  std::vector<engine::Handle<engine::Object>> coins;  ///< the children, collected on the first activation
  std::vector<engine::Vec3> initialPositions;         ///< where each coin started (anchored for interface coins)
  int coinsToAdd = 0;                                 ///< setting: how long the group holds before its reset
  engine::Handle<engine::RectTransform> toPos;        ///< setting: where the coins fly, the counter

  /// Collects the coins (once) and starts the flight.
  void OnEnable() override;

 protected:
  /// Puts every coin back where it started, at zero size.
  void PutCoinsBack();
  /// Each flight's sound; none by default.
  virtual void OnCoinLeaves() {}
  /// What else starts with the flight; nothing by default.
  virtual void OnFlightStarted() {}

 private:
  engine::Routine FlyIn();
};

class RewardCoinsController : public CoinFlight {
 public:
  static constexpr float kHoldDelaySeconds = 0.2f;
  static constexpr int kHoldCountPerFrame = 5;  ///< the hold counts coinsToAdd up by five a frame
  static constexpr float kResetDelaySeconds = 1.0f;

 protected:
  void OnCoinLeaves() override;
  void OnFlightStarted() override;

 private:
  engine::Routine Hold();
  engine::Routine ResetCoins();
};

class RewardCoinControllerShop : public CoinFlight {
 public:
  engine::Handle<engine::Text> coinTextShop;  ///< setting; the flight does not touch it
};

}  // namespace game
