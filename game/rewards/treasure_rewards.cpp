/*
 * Draws the item a visit hides, shows the saved keys and refills them through a rewarded ad.
 * OnEnable fetches the catalogue that Start's draw then reads, so that order matters. The draw
 * leaves its result in rewardIndex and rand, and TreasureItemKindOf turns rand into the member
 * pointers for that kind, so one code path serves cars, pages and lines. Both ways out, the ad's
 * reward and leaving, reset the shared Constants::chestsOpened.
 */
#include "game/rewards/treasure_rewards.h"

#include <array>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/shell_actions.h"
#include "game/shell/toast.h"
#include "game/state/constants.h"
#include "game/state/game_scene.h"
#include "game/state/level_flow.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

constexpr int kKeysFromAnAd = 3;

// Row order is the numbering: row 0 is kind 1, so a new row goes at the end, and the range and end
// test in ChooseHiddenItem must grow with it.
const std::array<TreasureItemKind, 3> kItemKinds{{
    {&UnlockItemsData::lockedCarIndices, &UnlockItemsData::GetCarSprite, &UnlockItemsData::GetCarShopSprite,
     &PreferenceManager::SetUnlockStatusCar, &TreasureRewards::unlockedAllCars},
    {&UnlockItemsData::lockedPageIndices, &UnlockItemsData::GetPageSprite, &UnlockItemsData::GetPageShopSprite,
     &PreferenceManager::SetUnlockStatusPage, &TreasureRewards::unlockedAllPages},
    {&UnlockItemsData::lockedLineIndices, &UnlockItemsData::GetLineSprite, &UnlockItemsData::GetLineShopSprite,
     &PreferenceManager::SetUnlockStatusLine, &TreasureRewards::unlockedAllLines},
}};



}  // namespace

// Kinds count from 1 and rows from 0: 3 gives row 2, while 0 and 4 give nullptr. The pointer
// refers to the constant table, so callers do not free it.
const TreasureItemKind* TreasureItemKindOf(int rand) {
  if (rand < 1 || rand > static_cast<int>(kItemKinds.size())) return nullptr;
  return &kItemKinds[static_cast<std::size_t>(rand - 1)];
}

void TreasureRewards::OnEnable() {
  const SceneFlow* flow = SceneFlow::current.get();
  itemsData = flow ? flow->unlockCatalogue() : nullptr;
}

void TreasureRewards::Start() {
  KeysCheck();
  ChooseHiddenItem();
}

// Each failed draw flags its kind, so the loop ends either on a kind with locked items or once all
// three flags are set.
void TreasureRewards::ChooseHiddenItem() {
  // Without a catalogue nothing is locked: the draw finds every kind empty and hides nothing.
  UnlockItemsData noItems;
  UnlockItemsData& items = itemsData ? *itemsData : noItems;
  engine::Random& random = services().Get<engine::Random>();
  for (;;) {
    items.AddUnlockData();
    if (unlockedAllCars && unlockedAllPages && unlockedAllLines) {
      engine::Log::Info("All unlocked");
      ShowToast("All Items Unlocked");
      return;
    }
    rewardIndex = random.Range(0, kChests);
    // The upper bound is excluded, so rand is 1 to 3 and the lookup below does not yield nullptr.
    rand = random.Range(1, 4);
    const TreasureItemKind& kind = *TreasureItemKindOf(rand);
    const std::vector<int>& locked = items.*kind.lockedIndices;
    if (!locked.empty()) {
      // The preview shows the first locked index; the draw stands even when no preview image is
      // set.
      if (engine::UiImage* preview = rewardItemImage.get()) preview->sprite = (items.*kind.shopPicture)(locked.front());
      return;
    }
    this->*kind.unlockedAll = true;
  }
}

void TreasureRewards::ButtonsInteractable(bool interactable) {
  for (const engine::Handle<engine::Button>& chest : chestButtons) {
    if (engine::Button* button = chest.get()) button->interactable = interactable;
  }
}

void TreasureRewards::KeysCheck() {
  const int held = PreferenceManager::GetKeyCount();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With 2 keys held, icons 0 and 1 show key and the others keyShadow.
    if (engine::UiImage* icon = keys[i].get()) icon->sprite = static_cast<int>(i) < held ? key : keyShadow;
  }
}

void TreasureRewards::GetKeysPressed() {
  SendDesignEvent(services(), "Game:TreasureRoom:GetKeysPressed");
  PlayClick();
  // Both delegates lead to GetKeysReward, so the reward is the same whichever one is called.
  LoadRewardedAd(AdsManager::RewardUserDelegate(RewardedAdRequest::Bind(*this, &TreasureRewards::GetKeysReward)),
                 MediationHandler::RewardUserDelegate(RewardedAdRequest::Bind(*this, &TreasureRewards::GetKeysReward)));
}

void TreasureRewards::LoadRewardedAd(AdsManager::RewardUserDelegate adsManagerMethod,
                                     MediationHandler::RewardUserDelegate mediationMethod) {
  RewardedAdRequest::Show(std::move(adsManagerMethod), std::move(mediationMethod), kNetworkNotFound);
}

void TreasureRewards::GetKeysReward() {
  PlayRewardSound();
  // Saved before the reload below, because the new visit depends on finding three saved keys when
  // the scene starts.
  PreferenceManager::SetKeyCount(kKeysFromAnAd);
  ButtonsInteractable(true);
  ShowToast("You Got 3 Keys");
  SendDesignEvent(services(), "Game:TreasureRoom:GetKeysRewardGiven");
  Constants::chestsOpened = 0;
  LoadGameScene(services());
}

void TreasureRewards::NoThanksPressed() {
  SendDesignEvent(services(), "Game:TreasureRoom:NoThanksPressed");
  PlayClick();
  if (engine::Object* room = treasureRoom.get()) room->SetActive(false);
  Constants::chestsOpened = 0;
}

}  // namespace game
