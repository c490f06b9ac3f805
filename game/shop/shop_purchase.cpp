/*
 * Shows what a locked item costs and carries out the two ways of paying for it. The caller passes
 * in what unlocking means as a function, so the payment code knows nothing of cars, lines or
 * pages.
 */
#include "game/shell/shell_actions.h"
#include "game/shop/shop_purchase.h"

#include <string>

#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/toast.h"
#include "game/state/preference_manager.h"

namespace game {

void ShowCost(const CostParts& parts, const ItemPrice& price, const CostSprites& costSprite) {
  // Without an icon the card shows no price at all, even if its other parts exist.
  if (!parts.icon) return;
  parts.icon->SetActive(true);
  const auto& picture = costSprite[price.adCost ? 1 : 0];
  if (auto* image = parts.icon->GetComponent<engine::UiImage>(); image && picture) image->sprite = picture;
  if (price.adCost) {
    if (parts.adLabel) parts.adLabel->SetActive(true);
    return;
  }
  if (!parts.priceText) return;
  parts.priceText->SetActive(true);
  if (auto* text = parts.priceText->GetComponentInChildren<engine::Text>(true)) text->text = std::to_string(price.coinCost);
}

void BuyWithCoins(int coinCost, const std::function<void()>& unlock) {
  const int coins = PreferenceManager::GetCoinsCount();
  // A balance equal to the price is enough: 100 coins buy an item of 100 and leave 0.
  if (coins < coinCost) {
    ShowToast("Not Enough Coins");
    engine::Log::Info("Not enough coins");
  } else {
    // The coins are deducted first, so `unlock` already sees the reduced balance.
    PreferenceManager::SetCoinsCount(coins - coinCost);
    unlock();
  }
  engine::Log::Info("Item bought by coins");
}

void RequestUnlockAd(const std::function<void()>& unlock) { RewardedAdRequest::Show(unlock, kNetworkNotAvailable); }


}  // namespace game
