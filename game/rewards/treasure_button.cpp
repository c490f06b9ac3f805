/*
 * Handles one chest's press and pays out after a delay. The press raises the shared
 * Constants::chestsOpened, spends a saved key and schedules GiveReward, which compares index with
 * the room's rewardIndex to choose GiveItem or GiveCoins; both show their picture through
 * ShowReward. The room supplies the draw, the catalogue and the coin picture, and without a room
 * the chest pays coins with no picture.
 */
#include "game/rewards/treasure_button.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "game/rewards/treasure_rewards.h"
#include "game/shell/shell_actions.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"

namespace game {

void TreasureButton::Start() {
  if (const TreasureRewards* room = treasureControl.get()) unlockItems = room->itemsData;
}

void TreasureButton::Update() {
  keyCount = PreferenceManager::GetKeyCount();
  if (keyCount != 0) return;
  const TreasureRewards* room = treasureControl.get();
  if (engine::Button* getKeys = room ? room->getKeysButton.get() : nullptr) getKeys->gameObject().SetActive(true);
}

void TreasureButton::TreasureButtonPressed() {
  PlayRewardSound();
  Constants::chestsOpened += 1;
  engine::Log::Info("Chests Unlocked : " + std::to_string(Constants::chestsOpened));
  TreasureRewards* room = treasureControl.get();
  // Reaching the visit's limit locks the room's buttons; before that, only this chest's own button
  // is switched off below.
  if (room && Constants::chestsOpened >= TreasureRewards::kChestsPerVisit) room->ButtonsInteractable(false);
  PreferenceManager::SetKeyCount(PreferenceManager::GetKeyCount() - 1);
  if (engine::Animator* animator = treasureBoxAnimator.get()) animator->SetTrigger("Open");
  Invoke(&TreasureButton::GiveReward, kRewardDelay);
  if (auto* button = GetComponent<engine::Button>()) button->interactable = false;
  // Comes after the key count is saved, so the room's check runs with this key already spent.
  if (room) room->KeysCheck();
}

void TreasureButton::GiveReward() {
  const TreasureRewards* room = treasureControl.get();
  if (room && index == room->rewardIndex) {
    GiveItem(room->rand);
  } else {
    GiveCoins();
  }
}

void TreasureButton::GiveItem(int rand) {
  // The entry holds member pointers for the locked list and the picture, plus the unlock call, so
  // one path serves each kind of item.
  const TreasureItemKind* kind = TreasureItemKindOf(rand);
  if (!kind) {
    engine::Log::Info("Default called, rand value: " + std::to_string(rand));
    return;
  }
  // The lists as the room rebuilt them when it chose the item: its first locked entry is the preview.
  const std::vector<int>* locked = unlockItems ? &(*unlockItems.*kind->lockedIndices) : nullptr;
  if (!locked || locked->empty()) return;  // everything of the kind is owned: nothing to give
  const int item = locked->front();
  ShowReward((*unlockItems.*kind->picture)(item));
  kind->unlock(item);
}

void TreasureButton::GiveCoins() {
  // The upper bound is left out of the draw, hence the + 1 that lets 20 coins come up.
  const int coins = services().Get<engine::Random>().Range(kFewestCoins, kMostCoins + 1);
  PreferenceManager::AddCoins(coins);
  const TreasureRewards* room = treasureControl.get();
  ShowReward(room ? room->coinRewardSprite : nullptr);
  if (engine::Text* text = coinText.get()) {
    text->text = "+" + std::to_string(coins);
    text->gameObject().SetActive(true);
  }
}

void TreasureButton::ShowReward(const ItemPicture& picture) {
  if (engine::UiImage* image = rewardImage.get()) {
    image->sprite = picture;
    image->gameObject().SetActive(true);
  }
}

}  // namespace game
