#pragma once
// The shop of the game screen: the shop button and the full-screen shop panel over the level.
// Every button has its own object name, so that scripts and tests can press it:
//
//   ShopButton          on the game screen: opens the panel (hidden behind it: the shop hand)
//   ShopPanel           the panel, hidden as the scene starts
//     ShopCloseButton   closes the shop: the game scene loads again with the new selections
//     ShopCoinsText     the saved coins
//     ShopCarsTab  ShopLinesTab  ShopPagesTab     the tabs; the cars' tab is open first
//     ShopCar0 …        a card per configured car, made when the car tab first opens
//     ShopLine0 …       a card per line skin
//     ShopPage0 …       a card per background page
//     FreeCoinsButton   50 coins for a rewarded ad
//
// A card shows the item's picture; a locked item its price (coins or an ad) and, for a car, the
// level that unlocks it; the selected item a tick; a car newly unlocked by level a "NEW" badge.

#include "content/game_configuration.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/flow/game_scne_manager.h"

namespace game::content {

/// Adds the shop button to `canvas` (the game screen's) and the shop panel on a canvas of its own;
/// the shop hand of `manager` points at the button. `settingsButton` hides while the shop is open.
void AddShop(engine::Scene& scene, engine::Object& canvas, engine::Object* settingsButton,
             const GameConfiguration& configuration, game::Game_scneManager& manager);

}  // namespace game::content
