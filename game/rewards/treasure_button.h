#pragma once
// One chest of the treasure room. A press spends a key, opens the chest (its animator's "Open"
// trigger) and 0.2 s later shows what it gave: the room's hidden item when this is the room's
// chosen chest, otherwise 10 to 20 coins. The third chest of a visit locks all the others; a chest
// that sees no key left shows the room's get-keys button.

#include <memory>

#include "engine/anim/animator.h"
#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shop/unlock_items_data.h"

namespace game {

class TreasureRewards;

class TreasureButton : public engine::Component {
 public:
  static constexpr float kRewardDelay = 0.2f;  ///< from the press to the reward, while the lid opens
  static constexpr int kFewestCoins = 10;
  static constexpr int kMostCoins = 20;

  // Settings.
  engine::Handle<TreasureRewards> treasureControl;  ///< the room
  int index = 0;                                    ///< this chest's number, 0 to 8, unique in the room
  engine::Handle<engine::UiImage> rewardImage;      ///< shows what the chest gave
  engine::Handle<engine::Text> coinText;            ///< "+" and the coins
  engine::Handle<engine::Animator> treasureBoxAnimator;  ///< has the trigger "Open"

  // Run-time state.
  int keyCount = 0;  ///< the saved key count, read every frame
  std::shared_ptr<const UnlockItemsData> unlockItems;  ///< the room's catalogue, as it chose the hidden item

  /// Takes the room's catalogue.
  void Start() override;
  /// With no key left, shows the room's get-keys button.
  void Update() override;

  /// The chest's button: spends a key and opens the chest.
  void TreasureButtonPressed();

 private:
  /// The hidden item or coins, by this chest's index.
  void GiveReward();
  /// The item of kind `rand` (the room's draw): the first of its locked list, shown and saved as owned.
  void GiveItem(int rand);
  void GiveCoins();
  void ShowReward(const ItemPicture& picture);
};

}  // namespace game
