/*
 * Runs the car tab of the shop, whose cards are generated from the car list instead of being
 * authored. Start fetches the data, carShop_Opened rebuilds the cards, and RefreshButtons applies
 * level unlocks and then draws each card's state. A press enters selectItem_Car, which either
 * moves the selection or passes a locked car to BuyPressed and on to CarUnlocking. Cards are
 * addressed by car index throughout, so CarsButtonsObjects must keep the order of CarShopList.
 */
#include "game/shop/shop_list.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/shell_actions.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

// With nothing saved the choice is car 0, which the splash scene unlocks at every start.
int SelectedCar() { return PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0); }
bool IsCarUnlocked(int index) { return PreferenceManager::GetUnlockStatusCar(index) == 1; }

}  // namespace

void ShopList::Start() {
  shopManager = engine::Handle<ShopManager>(world().FindObjectOfType<ShopManager>(true));
  // Without a settings asset, CarShopList keeps whatever it already holds.
  if (m_gameSettings) CarShopList = m_gameSettings->shopCarsList;
  carShop_Opened();
}

// Destroys the old cards and builds new ones, so each opening reflects the current level and
// ownership. Handles to cards already gone are skipped.
void ShopList::carShop_Opened() {
  for (const auto& button : CarsButtonsObjects) {
    if (engine::Button* card = button.get()) engine::Destroy(card->gameObject());
  }
  GenerateButtons();
}

void ShopList::GenerateButtons() {
  // Emptied first, so that entry i is again the card of car i.
  CarsButtonsObjects.clear();
  for (int i = 0; i < static_cast<int>(CarShopList.size()); ++i) {
    engine::Object& card = gameObject().scene().Instantiate(CarButonPrefab, carParents.get());
    card.SetName("ShopCar" + std::to_string(i));
    engine::Button* button = card.GetComponent<engine::Button>();
    if (!button) button = &card.AddComponent<engine::Button>();
    // Captures a handle, not a bare pointer, so a press after the list is gone does nothing. The
    // number passed counts from 1: the first card sends 1.
    button->AddListener([self = engine::Handle<ShopList>(this), number = i + 1] {
      if (ShopList* list = self.get()) list->selectItem_Car(number);
    });
    CarsButtonsObjects.emplace_back(button);
  }
  RefreshButtons();
}

// Works in two passes: the first saves the unlocks that the player's level has earned, the second
// draws the cards, so a car unlocked just now no longer gets a price.
void ShopList::RefreshButtons() {
  const int level = PreferenceManager::GetCurrentLevel();
  for (int i = 0; i < static_cast<int>(CarShopList.size()); ++i) {
    // At level 5, a car that opens at 5 is unlocked and one that opens at 6 is passed over.
    if (CarShopList[i].levelNumberToOpen > level) continue;
    PreferenceManager::SetUnlockStatusCar(i);
    PreferenceManager::SetNewStatusCar(0);
    if (PreferenceManager::GetNewStatusCar(i) == 1) ShowCardPart(i, kNewBadge, true);
  }
  const int selectedCar = SelectedCar();
  for (int i = 0; i < static_cast<int>(CarShopList.size()); ++i) {
    if (engine::Object* holder = CardPart(i, kPicture); holder && itemsData) {
      if (auto* picture = holder->GetComponentInChildren<engine::UiImage>(true)) picture->sprite = itemsData->GetCarShopSprite(i);
    }
    // CarsButtonsObjects is indexed here without a bounds check, so GenerateButtons must have made
    // an entry for each car first.
    if (engine::Button* button = CarsButtonsObjects[i].get()) button->interactable = true;
    if (!IsCarUnlocked(i)) ShowCarCost(i);
    if (i == selectedCar) ShowCardPart(i, kSelectedMark, true);
  }
}

void ShopList::ShowCarCost(int index) {
  engine::Object* panel = CardPart(index, kCostPanel);
  // The panel's first three children are taken by position as price icon, coin price and ad label,
  // so their order in the card prefab matters. With fewer than three, the price is skipped but the
  // level lock below still shows.
  if (panel && panel->childCount() >= 3) {
    ShowCost({&panel->child(0), &panel->child(1), &panel->child(2)},
             {CarShopList[index].coinCost, CarShopList[index].adCost}, costSprite);
  }
  if (engine::Object* lock = CardPart(index, kLevelLock)) {
    lock->SetActive(true);
    if (auto* text = lock->GetComponentInChildren<engine::Text>(true)) {
      text->text = "LEVEL " + std::to_string(CarShopList[index].levelNumberToOpen);
    }
  }
}

// Turns the 1-based number back into an index, so 3 means car 2. The new badge and the tutorial
// hand are dealt with before the ownership check, so pressing a locked car settles them too.
void ShopList::selectItem_Car(int number) {
  const int i = number - 1;
  SendDesignEvent(services(), "MainMenu:Shop:CarSelected");
  PlayClick();
  engine::Log::Info("Select Car Index : " + std::to_string(number));
  if (PreferenceManager::GetNewStatusCar(i) == 1) {
    engine::Log::Info("Inside index : " + std::to_string(number));
    PreferenceManager::SetNewStatusCar(i);
    ShowCardPart(i, kNewBadge, false);
  }
  // The hand is marked as seen only when there is a manager to show it; without one it stays due
  // for a later press.
  if (const ShopManager* manager = shopManager.get(); manager && PreferenceManager::GetFirstCarUnlockHandStatus() == 0) {
    PreferenceManager::SetFirstCarUnlockHandStatus();
    if (engine::Object* hand = manager->closeTutorialPanel.get()) hand->SetActive(true);
  }
  // Leaving here keeps the current selection and its mark in place until the purchase goes
  // through.
  if (!IsCarUnlocked(i)) {
    BuyPressed(number);
    return;
  }
  // The old mark must come off before the new index is saved, since SelectedCar reads the saved
  // value. Pressing the car already selected hides its mark and shows it again below.
  if (const int previous = SelectedCar(); previous >= 0 && previous < static_cast<int>(CarsButtonsObjects.size())) {
    ShowCardPart(previous, kSelectedMark, false);
  }
  PreferenceManager::SetInt(PreferenceManager::kSelectedCar, i);
  ShowCardPart(i, kSelectedMark, true);
  ShowCardPart(i, kCostPanel, false);
}

// CarUnlocking takes no argument, so the car is stored in indexCar before either kind of payment
// begins.
void ShopList::BuyPressed(int number) {
  indexCar = number - 1;
  if (CarShopList[indexCar].adCost) {
    RequestUnlockAd(RewardedAdRequest::Bind(*this, &ShopList::CarUnlocking));
    return;
  }
  BuyWithCoins(CarShopList[indexCar].coinCost, [this] { CarUnlocking(); });
}

// Completes both kinds of purchase: saves the car as owned and selected, then updates the cards to
// match. The level lock goes as well, so a bought car can be used below its opening level.
void ShopList::CarUnlocking() {
  PlayRewardSound();
  PreferenceManager::SetUnlockStatusCar(indexCar);
  PreferenceManager::SetInt(PreferenceManager::kSelectedCar, indexCar);
  for (int i = 0; i < static_cast<int>(CarsButtonsObjects.size()); ++i) ShowCardPart(i, kSelectedMark, false);
  ShowCardPart(indexCar, kCostPanel, false);
  ShowCardPart(indexCar, kLevelLock, false);
  ShowCardPart(indexCar, kSelectedMark, true);
}

// Only reports the press and plays the click; showing the panel is not done here.
void ShopList::clickOnShopbtn() {
  SendDesignEvent(services(), "MainMenu:ShopOpenPressed");
  PlayClick();
}

void ShopList::closeSHopPanel() {
  SendDesignEvent(services(), "MainMenu:ShopClosePressed");
  PlayClick();
}

// Gives null for an index outside the list, a card that is gone or a card with too few children;
// position 3, for example, needs at least four.
engine::Object* ShopList::CardPart(int index, CardChild child) const {
  if (index < 0 || index >= static_cast<int>(CarsButtonsObjects.size())) return nullptr;
  const engine::Button* button = CarsButtonsObjects[index].get();
  if (!button || button->gameObject().childCount() <= child) return nullptr;
  return &button->gameObject().child(child);
}

// A missing part is skipped, so callers can switch parts without checking the card's make-up
// first.
void ShopList::ShowCardPart(int index, CardChild child, bool shown) const {
  if (engine::Object* part = CardPart(index, child)) part->SetActive(shown);
}

}  // namespace game
