#pragma once
// The car tab of the shop: one card per configured car, made from the card template, each
// showing the car, and for a locked car its price (coins or an ad) and the level that unlocks it,
// a tick on the selected car and a "new" badge on a car that unlocked by level and was not
// pressed yet. Pressing an owned car selects it for the next attempt ("Selected_car"); pressing a
// locked one buys it for coins or through a rewarded ad, and selects it.
//
// Cars whose unlock level the saved current level has reached unlock each time the cards are
// built, without coins. The new badge of car 0 never shows.
//
// The card template's children, in this order:
//   0  picture holder: the first image in its subtree shows the car
//   1  cost panel: 0 the price icon, 1 the coin price (its first text), 2 the ad label
//   2  selected mark
//   3  new badge
//   4  lock: its first text reads "LEVEL " and the car's unlock level (shown while locked)

#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/prefab.h"
#include "engine/ui/button.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_purchase.h"
#include "game/shop/unlock_items_data.h"
#include "game/state/game_settings.h"

namespace game {

class ShopList : public engine::Component {
 public:
  /// The card template's children.
  enum CardChild : std::size_t { kPicture = 0, kCostPanel = 1, kSelectedMark = 2, kNewBadge = 3, kLevelLock = 4 };

  // Settings.
  const GeneralGameSettings* m_gameSettings = nullptr;
  engine::Prefab CarButonPrefab;            ///< the car card; see the child order above
  engine::Handle<engine::Object> carParents;  ///< where the cards go (it lays them out)
  CostSprites costSprite;
  /// The catalogue: card i shows the shop picture of car i (the car carSprite_TO_ShowOnShop names).
  std::shared_ptr<const UnlockItemsData> itemsData;

  // Run-time state.
  std::vector<engine::Handle<engine::Button>> CarsButtonsObjects;  ///< by car index; named "ShopCar" + index
  std::vector<ShopCars> CarShopList;
  engine::Handle<ShopManager> shopManager;
  int indexCar = 0;  ///< the car being bought

  /// Finds the shop manager, takes the car list and builds the cards.
  void Start() override;

  /// Builds every card again.
  void carShop_Opened();
  /// A card's press; `number` is the car index plus 1.
  void selectItem_Car(int number);
  /// Starts buying the car of index `number` − 1.
  void BuyPressed(int number);
  /// The shop's open and close buttons: their design events and clicks.
  void clickOnShopbtn();
  void closeSHopPanel();
  /// The car bought: unlocked, selected, its card's price and lock put away.
  void CarUnlocking();

 private:
  void GenerateButtons();
  void RefreshButtons();
  void ShowCarCost(int index);
  engine::Object* CardPart(int index, CardChild child) const;
  void ShowCardPart(int index, CardChild child, bool shown) const;
};

}  // namespace game
