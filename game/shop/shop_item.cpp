/*
 * ShopItem holds the flow of a card, while LineItem and PageItem supply where its index, unlock
 * and selection are stored. A press leads to Select or Buy, and either way of paying ends in
 * UnlockItem, which itself goes through Select. The saved preferences decide what is owned and
 * chosen; the marks only mirror them.
 */
#include "game/shop/shop_item.h"

#include "engine/base/log.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/shell_actions.h"
#include "game/shop/shop_item_list.h"
#include "game/state/preference_manager.h"

namespace game {

void ShopItem::Start() {
  if (IsUnlocked()) {
    // The check compares against itemIndex(), which is right only once the list's Awake has
    // numbered the items.
    Invoke(&ShopItem::SelectedCheck, kSelectedCheckDelay);
    return;
  }
  ShowCost({costImage.get(), costText.get(), adText.get()}, {coinCost, adCost}, costSprite);
}

void ShopItem::SelectedCheck() { ShowSelected(SavedSelection() == itemIndex()); }

void ShopItem::ShowSelected(bool shown) { engine::SetActiveIfPresent(selected, shown); }

void ShopItem::ButtonPressed() {
  PlayClick();
  if (IsUnlocked()) {
    Select();
  } else {
    Buy();
  }
}

// Clearing the marks also clears this card's own when its list is enabled, so showing it has to
// come last.
void ShopItem::Select() {
  UnselectAll();
  SaveSelection();
  ShowSelected(true);
}

void ShopItem::Buy() {
  if (adCost) {
    // The unlock is handed over as a callback; until it runs, the card stays locked and keeps its
    // price.
    RequestUnlockAd(RewardedAdRequest::Bind(*this, &ShopItem::UnlockItem));
    return;
  }
  BuyWithCoins(coinCost, [this] { UnlockItem(); });
}

void ShopItem::UnlockItem() {
  PlayRewardSound();
  SaveUnlocked();
  Select();
  for (const auto* part : {&costImage, &costText, &adText}) engine::SetActiveIfPresent(*part, false);
  engine::Log::Info("Item Unlocked");
}

// --- line skins ---

bool LineItem::IsUnlocked() const { return PreferenceManager::GetUnlockStatusLine(lineIndex) == 1; }
void LineItem::SaveUnlocked() const { PreferenceManager::SetUnlockStatusLine(lineIndex); }
int LineItem::SavedSelection() const { return PreferenceManager::GetSelectedLine(); }
void LineItem::SaveSelection() { PreferenceManager::SetSelectedLine(lineIndex); }
// The call is static and reaches each enabled line list, not just the one holding this item.
void LineItem::UnselectAll() const { LineShopList::selectedCalled(); }

// --- pages ---

void PageItem::OnEnable() { manager = SceneFlow::current; }

bool PageItem::IsUnlocked() const { return PreferenceManager::GetUnlockStatusPage(pageIndex) == 1; }
void PageItem::SaveUnlocked() const { PreferenceManager::SetUnlockStatusPage(pageIndex); }
int PageItem::SavedSelection() const { return PreferenceManager::GetSelectedPage(); }
// The page is saved before the backgrounds are refreshed, because BackgroundObject reads the saved
// page back; in the other order it would draw the old one.
void PageItem::SaveSelection() {
  PreferenceManager::SetSelectedPage(pageIndex);
  if (SceneFlow* live = manager.get()) live->Applybackground();
}
void PageItem::UnselectAll() const { PageShopList::selectedCalled(); }

}  // namespace game
