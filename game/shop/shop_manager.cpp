/*
 * Switches the shop panel's objects on and off in answer to its buttons and keeps the coin counter
 * current. The tab handlers share OpenTab, which hides all three tabs before showing one, so two
 * are not left visible together. The counter is polled each frame rather than pushed, so code that
 * spends or grants coins need not know about the panel.
 */
#include "game/shop/shop_manager.h"

#include <string>

#include "engine/base/log.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/shell_actions.h"
#include "game/state/game_scene.h"
#include "game/state/level_flow.h"
#include "game/state/preference_manager.h"
#include "game/state/shown_text.h"

namespace game {
namespace {


}  // namespace

void ShopManager::Start() { engine::SetActiveIfPresent(newUnlock, false); }

void ShopManager::Update() { CoinsTextUpdate(); }

void ShopManager::CoinsTextUpdate() {
  // The balance is read again only when the watch reports a change; on other frames the cached
  // value is written.
  if (coinsSaved_.Changed()) savedCoins_ = PreferenceManager::GetCoinsCount();
  coinsShown_.Write(coinsText.get(), savedCoins_);
}

void ShopManager::OpenShops() {
  PlayClick();
  engine::SetActiveIfPresent(settingsButton, false);
  engine::SetActiveIfPresent(shopItems, true);
  if (SceneFlow* flow = SceneFlow::current.get()) engine::SetActiveIfPresent(flow->shopTutorial, false);
}

void ShopManager::CloseAllShopObjects() {
  for (const auto* part : {&carShopGroup, &pageShopGroup, &lineColorShopGroup, &carShopSelect, &pageShopSelect,
                           &lineColorShopSelect}) {
    engine::SetActiveIfPresent(*part, false);
  }
}

void ShopManager::OpenCarShop() { OpenTab(carShopGroup, carShopSelect); }
void ShopManager::OpenPageShop() { OpenTab(pageShopGroup, pageShopSelect); }
void ShopManager::OpenLineShop() { OpenTab(lineColorShopGroup, lineColorShopSelect); }

void ShopManager::OpenTab(const engine::Handle<engine::Object>& group, const engine::Handle<engine::Object>& highlight) {
  PlayClick();
  // Hiding everything first spares each tab from knowing which one was open.
  CloseAllShopObjects();
  engine::SetActiveIfPresent(group, true);
  engine::SetActiveIfPresent(highlight, true);
}

void ShopManager::CloseShopItems() {
  PlayClick();
  engine::SetActiveIfPresent(closeTutorialPanel, false);
  if (SceneFlow* flow = SceneFlow::current.get()) engine::SetActiveIfPresent(flow->hintCompleteObject, true);
  engine::SetActiveIfPresent(shopItems, false);
  engine::SetActiveIfPresent(settingsButton, true);
  // The switches above act on the current scene's objects, so the load comes after them.
  LoadGameScene(services());
}

void ShopManager::LoadCoinRewardedAd() {
  PlayClick();
  RewardedAdRequest::Show(RewardedAdRequest::Bind(*this, &ShopManager::Give50Coins), kNetworkNotAvailable);
}

void ShopManager::Give50Coins() {
  // The coins are saved before the flight starts, so the reward does not depend on the animation:
  // 120 coins become 170.
  PreferenceManager::AddCoins(kFreeCoins);
  engine::SetActiveIfPresent(coinRewardObject, false);  // a second reward flies again: the flight starts on activation
  engine::SetActiveIfPresent(coinRewardObject, true);
  engine::Log::Info("Coins added: " + std::to_string(kFreeCoins));
}

}  // namespace game
