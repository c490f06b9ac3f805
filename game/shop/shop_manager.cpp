#include "game/shop/shop_manager.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/shell_actions.h"
#include "game/state/level_flow.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

constexpr int kGameSceneBuildIndex = 1;

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* present = object.get()) present->SetActive(shown);
}

}  // namespace

void ShopManager::Start() { SetShown(newUnlock, false); }

void ShopManager::Update() { CoinsTextUpdate(); }

void ShopManager::CoinsTextUpdate() {
  if (engine::Text* text = coinsText.get()) text->text = std::to_string(PreferenceManager::GetCoinsCount());
}

void ShopManager::OpenShops() {
  PlayClick();
  SetShown(settingsButton, false);
  SetShown(shopItems, true);
  if (SceneFlow* flow = SceneFlow::current.get()) SetShown(flow->shopTutorial, false);
}

void ShopManager::CloseAllShopObjects() {
  for (const auto* part : {&carShopGroup, &pageShopGroup, &lineColorShopGroup, &carShopSelect, &pageShopSelect,
                           &lineColorShopSelect}) {
    SetShown(*part, false);
  }
}

void ShopManager::OpenCarShop() { OpenTab(carShopGroup, carShopSelect); }
void ShopManager::OpenPageShop() { OpenTab(pageShopGroup, pageShopSelect); }
void ShopManager::OpenLineShop() { OpenTab(lineColorShopGroup, lineColorShopSelect); }

void ShopManager::OpenTab(const engine::Handle<engine::Object>& group, const engine::Handle<engine::Object>& highlight) {
  PlayClick();
  CloseAllShopObjects();
  SetShown(group, true);
  SetShown(highlight, true);
}

void ShopManager::CloseShopItems() {
  PlayClick();
  SetShown(closeTutorialPanel, false);
  if (SceneFlow* flow = SceneFlow::current.get()) SetShown(flow->hintCompleteObject, true);
  SetShown(shopItems, false);
  SetShown(settingsButton, true);
  services().Get<engine::SceneManager>().LoadScene(kGameSceneBuildIndex);
}

void ShopManager::LoadCoinRewardedAd() {
  PlayClick();
  RewardedAdRequest::Show(RewardedAdRequest::Bind(*this, &ShopManager::Give50Coins), kNetworkNotAvailable);
}

void ShopManager::Give50Coins() {
  PreferenceManager::SetCoinsCount(PreferenceManager::GetCoinsCount() + kFreeCoins);
  SetShown(coinRewardObject, false);  // a second reward flies again: the flight starts on activation
  SetShown(coinRewardObject, true);
  engine::Log::Info("Coins added: " + std::to_string(kFreeCoins));
}

}  // namespace game
