/*
 * Builds a small car shop of three cards inside a simulated world, taps the cards and checks both
 * the saved state and what each card shows. Each test first writes the coins, level, ownership or
 * ad switch it needs and then calls Open(), because the shop reads those values while it builds.
 * Taps find a card by its object name, "ShopCar" plus the car index. Results come back through the
 * static PreferenceManager, through the card's child objects and through the toasts.
 */
#include "game/shop/shop_list.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shop/card_grid.h"
#include "game/state/constants.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

constexpr int kCoinCar = 1;  ///< 200 coins, opens at level 5
constexpr int kAdCar = 2;    ///< one ad, opens at level 9

/// The car card of these tests: a tappable square over bare objects in the order the car shop
/// reads them.
engine::Prefab CardPrefab() {
  return engine::Prefab("Card", [](engine::Object& card) {
    card.AddComponent<engine::RectTransform>().sizeDelta = {400.0f, 400.0f};
    card.AddComponent<engine::UiImage>();
    card.AddComponent<engine::Button>();
    card.CreateChild("Picture").AddComponent<engine::UiImage>();
    engine::Object& cost = card.CreateChild("Cost");
    cost.CreateChild("Icon").AddComponent<engine::UiImage>();
    cost.CreateChild("Price").AddComponent<engine::Text>();
    cost.CreateChild("AdLabel");
    // Every cost part starts hidden, so a part that a test finds shown was switched on by the shop
    // and not by the prefab.
    for (std::size_t i = 0; i < cost.childCount(); ++i) cost.child(i).SetActive(false);
    for (const char* mark : {"Selected", "New", "Lock"}) card.CreateChild(mark).SetActive(false);
    // The level lock needs a Text, since the shop writes the level into it, for example "LEVEL 9"
    // for car 2.
    card.child(ShopList::kLevelLock).AddComponent<engine::Text>();
  });
}

/// Three cars: car 0 from the start, car 1 for coins, car 2 for an ad; car 0 owned and selected.
class ShopListTest : public testing::ShopFixture {
 protected:
  ShopListTest() {
    // The numbers after the name are the opening level and the coin price, and the flag marks an
    // ad car. Car 2 has price 0 and the flag set, so a price of 0 alone does not mean a free car.
    settings_.shopCarsList = {{{}, "Jeep", 1, 0, false}, {{}, "Sports", 5, 200, false}, {{}, "Van", 9, 0, true}};
    PreferenceManager::SetUnlockStatusCar(0);
  }

  // Stays out of the constructor so that a test can save coins, levels or ownership first. The
  // fields are filled in before the single frame runs, because the cards are expected to exist
  // once that frame is over.
  void Open() {
    auto items = std::make_shared<UnlockItemsData>();
    for (int i = 0; i < 3; ++i) items->carSpritesShop.push_back(std::make_shared<engine::Texture>(engine::Image(2, 2)));
    engine::Object& grid = world_.Add("CarShopGroup");  // a canvas of its own, the cards laid out apart
    grid.AddComponent<engine::RectTransform>();
    grid.AddComponent<engine::Canvas>();
    grid.AddComponent<CardGrid>();
    list_ = &grid.AddComponent<ShopList>();
    list_->m_gameSettings = &settings_;
    list_->CarButonPrefab = CardPrefab();
    list_->carParents = grid;
    list_->itemsData = items;
    world_.Frames(1);
  }

  // Valid only after Open(), as list_ is null until then. The enum value is used directly as the
  // child index, so the prefab's child order must match ShopList::CardChild.
  engine::Object& Part(int car, ShopList::CardChild child) { return list_->CarsButtonsObjects[car]->gameObject().child(child); }
  // The part is an index in the order the prefab creates them: 0 the icon, 1 the price, 2 the ad
  // label.
  engine::Object& CostPart(int car, int part) { return Part(car, ShopList::kCostPanel).child(part); }
  // Falls back to 0, so a result of 0 means either that car 0 was selected or that no selection
  // was ever saved.
  static int SelectedCar() { return PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0); }

  GeneralGameSettings settings_;
  ShopList* list_ = nullptr;
};

// Covers the three kinds of card in one build: an owned car shows no cost icon, a coin car shows
// its price without the ad label, and an ad car shows the ad label without a price.
TEST_F(ShopListTest, CardsShowPicturesPricesAndTheLockedCarsLevels) {
  Open();
  ASSERT_EQ(list_->CarsButtonsObjects.size(), 3u);
  EXPECT_EQ(list_->CarsButtonsObjects[kAdCar]->gameObject().name(), "ShopCar2");
  EXPECT_EQ(Part(1, ShopList::kPicture).GetComponent<engine::UiImage>()->sprite, list_->itemsData->GetCarShopSprite(1));
  EXPECT_TRUE(Shown(&Part(0, ShopList::kSelectedMark)));
  EXPECT_FALSE(Shown(&CostPart(0, 0)));
  EXPECT_TRUE(Shown(&CostPart(kCoinCar, 1)));
  EXPECT_EQ(CostPart(kCoinCar, 1).GetComponent<engine::Text>()->text, "200");
  EXPECT_FALSE(Shown(&CostPart(kCoinCar, 2)));
  EXPECT_TRUE(Shown(&CostPart(kAdCar, 2)));
  EXPECT_FALSE(Shown(&CostPart(kAdCar, 1)));
  EXPECT_EQ(Part(kAdCar, ShopList::kLevelLock).GetComponent<engine::Text>()->text, "LEVEL 9");
}

// The boundary case: 200 coins against a price of 200 must be enough and leave 0. The tap buys and
// selects in one step, so the tick has to leave car 0 as well.
TEST_F(ShopListTest, ExactCoinsBuyAndSelectTheCarLeavingNone) {
  PreferenceManager::SetCoinsCount(200);
  Open();
  Tap("ShopCar1");
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 0);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kCoinCar), 1);
  EXPECT_EQ(SelectedCar(), kCoinCar);
  EXPECT_TRUE(Shown(&Part(kCoinCar, ShopList::kSelectedMark)));
  EXPECT_FALSE(Shown(&Part(0, ShopList::kSelectedMark)));
  EXPECT_FALSE(Shown(&Part(kCoinCar, ShopList::kCostPanel)));
  EXPECT_FALSE(Shown(&Part(kCoinCar, ShopList::kLevelLock)));
}

// One coin below the price, 199 against 200, must change nothing but the toast: the balance, the
// ownership and the selection stay as they were.
TEST_F(ShopListTest, TooFewCoinsSpendNothing) {
  PreferenceManager::SetCoinsCount(199);
  Open();
  Tap("ShopCar1");
  EXPECT_EQ(toasts(), std::vector<std::string>{"Not Enough Coins"});
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 199);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kCoinCar), 0);
  EXPECT_EQ(SelectedCar(), 0);
}

TEST_F(ShopListTest, AnAdCarWithAdsSwitchedOffOnlyToasts) {
  Constants::showAllAds = "0";
  Open();
  Tap("ShopCar2");
  world_.Settle();
  EXPECT_EQ(toasts(), std::vector<std::string>{"Network not available"});
  EXPECT_FALSE(world_.AdOnScreen());
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kAdCar), 0);
  EXPECT_EQ(SelectedCar(), 0);
}

// Ownership is checked twice, once while the ad is on screen and once after it ended, which proves
// that starting the ad is not enough to earn the car.
TEST_F(ShopListTest, AnAdCarUnlocksOnlyOnceTheAdPlayedToItsEnd) {
  Open();
  Tap("ShopCar2");
  world_.Settle();
  ASSERT_TRUE(world_.AdOnScreen());
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kAdCar), 0);
  world_.WatchToTheEnd();
  world_.Settle();
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kAdCar), 1);
  EXPECT_EQ(SelectedCar(), kAdCar);
}

// Level 5 meets car 1's opening level but not car 2's level 9, so only car 1 unlocks. The balance
// was 0 all along, which shows that reaching the level costs no coins.
TEST_F(ShopListTest, ACarWhoseLevelIsReachedUnlocksAsTheShopBuildsWithItsNewBadge) {
  PreferenceManager::SetCurrentLevel(5);
  Open();
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kCoinCar), 1);
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 0);
  EXPECT_TRUE(Shown(&Part(kCoinCar, ShopList::kNewBadge)));
  EXPECT_FALSE(Shown(&Part(0, ShopList::kNewBadge)));
  EXPECT_FALSE(Shown(&CostPart(kCoinCar, 1)));
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kAdCar), 0);

  Tap("ShopCar1");  // selects it, and the badge goes for good
  EXPECT_EQ(SelectedCar(), kCoinCar);
  EXPECT_FALSE(Shown(&Part(kCoinCar, ShopList::kNewBadge)));
  EXPECT_EQ(PreferenceManager::GetNewStatusCar(kCoinCar), 0);
}

// The failed purchase still counts as having seen the car: with 0 coins the tap clears the new
// flag, and the later unlock at level 5 finds it already cleared.
TEST_F(ShopListTest, PressingALockedCarClearsItsNewFlagSoItUnlocksWithoutABadge) {
  Open();
  Tap("ShopCar1");  // too few coins
  EXPECT_EQ(PreferenceManager::GetNewStatusCar(kCoinCar), 0);
  PreferenceManager::SetCurrentLevel(5);
  list_->carShop_Opened();
  world_.Frames(1);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(kCoinCar), 1);
  EXPECT_FALSE(Shown(&Part(kCoinCar, ShopList::kNewBadge)));
  // Opening the shop a second time must not add another set of cards to the three already there.
  EXPECT_EQ(list_->CarsButtonsObjects.size(), 3u);
}

TEST_F(ShopListTest, SelectingAnOwnedCarMovesTheTick) {
  // Saved before Open() so that the tap only selects; without it the tap on this car would lead to
  // an ad.
  PreferenceManager::SetUnlockStatusCar(kAdCar);
  Open();
  Tap("ShopCar2");
  EXPECT_EQ(SelectedCar(), kAdCar);
  EXPECT_TRUE(Shown(&Part(kAdCar, ShopList::kSelectedMark)));
  EXPECT_FALSE(Shown(&Part(0, ShopList::kSelectedMark)));
  EXPECT_EQ(world_.Texts("design").back(), "MainMenu:Shop:CarSelected");
}

}  // namespace
}  // namespace game
