#pragma once
// The treasure room: opened by the level flow at a game-scene start with three saved keys. Nine
// chests, a row of key icons and a preview of the item hidden in one chest, a car, page or line
// still locked. Each chest opened costs a key; the hidden item's chest gives that item, every other
// chest 10 to 20 coins. With the keys spent, a rewarded ad gives three new keys (and a new visit,
// through a reload of the game scene), or the player leaves.
//
// The item is chosen once per visit by drawing a chest and a kind over and over until the kind has
// a locked item; a kind found empty is remembered, and when all three are empty nothing is hidden
// ("All Items Unlocked") and every chest but the drawn one gives coins.

#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/ads/ads_manager.h"
#include "game/ads/mediation_handler.h"
#include "game/shop/unlock_items_data.h"

namespace game {

class TreasureRewards;

/// One kind of hidden item, as the draw numbers it (1 car, 2 page, 3 line).
struct TreasureItemKind {
  std::vector<int> UnlockItemsData::*lockedIndices;
  const ItemPicture& (UnlockItemsData::*picture)(int) const;      ///< shown on the opened chest
  const ItemPicture& (UnlockItemsData::*shopPicture)(int) const;  ///< shown as the preview
  void (*unlock)(int index);                                       ///< saves the item as owned
  bool TreasureRewards::*unlockedAll;                              ///< the room's flag: none of it is locked
};
/// The kind numbered `rand`, or nullptr for any other number.
const TreasureItemKind* TreasureItemKindOf(int rand);

class TreasureRewards : public engine::Component {
 public:
  static constexpr int kChests = 9;    ///< chest indices 0 to 8
  static constexpr int kChestsPerVisit = 3;  ///< one per key: then every chest locks

  // Settings.
  engine::Handle<engine::Object> treasureRoom;   ///< the room panel
  engine::Handle<engine::Button> getKeysButton;  ///< three keys through an ad; shown once the keys are spent
  engine::Handle<engine::Button> noThanksButton;
  std::vector<engine::Handle<engine::UiImage>> keys;  ///< the key icons, at least three
  ItemPicture coinRewardSprite;                       ///< the picture of a coin chest
  ItemPicture key;                                    ///< a held key
  ItemPicture keyShadow;                              ///< an empty key slot
  engine::Handle<engine::UiImage> rewardItemImage;    ///< the preview of the hidden item
  std::vector<engine::Handle<engine::Button>> chestButtons;

  // Run-time state.
  std::shared_ptr<UnlockItemsData> itemsData;  ///< the level flow's catalogue, taken each time the room opens
  int rewardIndex = 0;  ///< the chest that holds the item
  int rand = 0;         ///< the hidden item's kind: 1 car, 2 page, 3 line
  bool unlockedAllCars = false;
  bool unlockedAllPages = false;
  bool unlockedAllLines = false;

  /// Takes the level flow's catalogue (none without a flow).
  void OnEnable() override;
  /// The key icons, then the hidden item.
  void Start() override;

  /// Every chest's interactable state.
  void ButtonsInteractable(bool interactable);
  /// The key icons: `key` on as many as the saved key count, `keyShadow` on the rest.
  void KeysCheck();

  /// Three keys through a rewarded ad.
  void GetKeysPressed();
  /// The ad's reward: three keys, and the game scene again for a new visit.
  void GetKeysReward();
  /// Leaves the room; keys not spent stay saved.
  void NoThanksPressed();

 private:
  /// Draws the hidden item's chest and kind until the kind has a locked item, or every kind is empty.
  void ChooseHiddenItem();
  void LoadRewardedAd(AdsManager::RewardUserDelegate adsManagerMethod,
                      MediationHandler::RewardUserDelegate mediationMethod);
};

}  // namespace game
