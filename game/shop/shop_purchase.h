#pragma once
// The steps every shop counter shares (the car shop, the line and page items): paying coins, asking
// for the unlocking ad, showing a locked item's price and the sounds of a sale. Each skips a
// collaborator that is absent (no toast, no audio manager, no icon in the card).

#include <array>
#include <functional>
#include <memory>

#include "engine/object/object.h"
#include "engine/render/texture.h"

namespace game {

/// The price icons of a card: [0] the coin, [1] the advertisement badge.
using CostSprites = std::array<std::shared_ptr<const engine::Texture>, 2>;

/// How a locked item is paid for.
struct ItemPrice {
  int coinCost = 0;     ///< coins, when not by ad
  bool adCost = false;  ///< unlocked by a rewarded ad instead of coins
};

/// The parts of a card that show a locked item's price.
struct CostParts {
  engine::Object* icon = nullptr;      ///< an image: the coin or the ad badge
  engine::Object* priceText = nullptr;  ///< its first text receives the coin price
  engine::Object* adLabel = nullptr;
};

/// Shows the icon and either the coin price or the ad label; sets the icon's picture when
/// `costSprite` has one.
void ShowCost(const CostParts& parts, const ItemPrice& price, const CostSprites& costSprite);

/// With at least `coinCost` coins: spends them and runs `unlock`. Otherwise the toast "Not Enough
/// Coins" and nothing spent. Either way logs "Item bought by coins" last.
void BuyWithCoins(int coinCost, const std::function<void()>& unlock);

/// Asks for the rewarded ad that unlocks an item: `unlock` runs when it plays to the end; with no
/// ad (or ads switched off) the toast "Network not available" and nothing else.
void RequestUnlockAd(const std::function<void()>& unlock);

}  // namespace game
