/*
 * Checks the shop cards for line skins and pages: what a locked, owned or selected card shows, and
 * what a press does to coins, unlocks and the saved choice. ItemShopTest builds a list of either
 * kind, and its two small subclasses first save item 0 as owned and selected. A test sets its
 * coins or unlocks, calls Build so the cards start from that state, presses a card, then reads the
 * preferences, the toasts and the card's visible parts.
 */
#include "game/shop/shop_item.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shop/shop_item_list.h"
#include "game/state/constants.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

/// The scene's manager as the page cards reach it: counts the background changes.
class CountingFlow : public SceneFlow {
 public:
  int backgroundsApplied = 0;
  // Starts at -1, which is no page, so a real page number proves that Applybackground ran.
  int pageWhenApplied = -1;

  // Build hands the manager to no card, so this assignment is how the page cards come to find it.
  void Awake() override { current = this; }
  engine::Object* keyDisplay() const override { return nullptr; }
  std::shared_ptr<UnlockItemsData> unlockCatalogue() const override { return nullptr; }
  void LevelCompleteActive() override {}
  void playerWinLevel() override {}
  void LevelFailActive() override {}
  void playerLoseLevel() override {}
  void loadNextLevel() override {}
  void Applybackground() override {
    ++backgroundsApplied;
    // Taken at the moment of the call, which shows whether the choice was saved before the
    // backgrounds were changed.
    pageWhenApplied = PreferenceManager::GetSelectedPage();
  }
};

struct Card {
  engine::Object* object;
  ShopItem* item;
};

/// A list of `count` cards of one kind (line skins or pages): card i costs 100 × i coins, card 2
/// an ad; item 0 owned and selected.
template <class Item, class List>
class ItemShopTest : public testing::ShopFixture {
 protected:
  void Build(int count, bool withManager = false) {
    if (withManager) flow_ = &world_.Add("Manager").AddComponent<CountingFlow>();
    engine::Object& listObject = world_.Add("List");
    // The list stays inactive until its cards are complete, because activating it is what numbers
    // the items; the list and the costs must be filled by then.
    listObject.SetActive(false);
    list_ = &listObject.AddComponent<List>();
    for (int i = 0; i < count; ++i) {
      engine::Object& card = listObject.CreateChild("Card" + std::to_string(i));
      auto& item = card.AddComponent<Item>();
      item.costImage = card.CreateChild("CostImage");
      // The type of `item` depends on the template parameter, so the word `template` is needed for
      // the angle bracket to be read as an argument list.
      item.costImage->template AddComponent<engine::UiImage>();
      item.costText = card.CreateChild("CostText");
      item.costText->template AddComponent<engine::Text>();
      item.adText = card.CreateChild("AdText");
      item.selected = card.CreateChild("Selected");
      // With all parts hidden at first, a part seen later was switched on by the item's own code.
      for (auto* part : {&item.costImage, &item.costText, &item.adText, &item.selected}) (*part)->SetActive(false);
      item.coinCost = 100 * i;
      // Card 2 carries a coin cost of 200 as well, yet the ad decides: the tests expect its ad
      // text to show and its price text to stay hidden.
      item.adCost = i == 2;
      auto& button = card.AddComponent<engine::Button>();
      // The capture refers to the component itself, not to a loop variable, so it stays valid
      // after this pass of the loop.
      button.AddListener([&item] { item.ButtonPressed(); });
      list_->itemList.emplace_back(card);
      cards_.push_back({&card, &item});
    }
    listObject.SetActive(true);
    // Waits until just past the delayed check of the selected mark, so the marks are settled
    // before a test reads them.
    world_.Seconds(ShopItem::kSelectedCheckDelay + 0.1);
  }
  void Press(int card) {
    engine::Button* button = cards_[card].object->GetComponent<engine::Button>();
    button->Press();
    world_.Frames(1);
  }
  bool Selected(int card) { return Shown(cards_[card].item->selected.get()); }
  bool CostShown(int card) { return Shown(cards_[card].item->costImage.get()); }

  List* list_ = nullptr;
  CountingFlow* flow_ = nullptr;
  std::vector<Card> cards_;
};

class LineShopTest : public ItemShopTest<LineItem, LineShopList> {
 protected:
  LineShopTest() {
    PreferenceManager::SetUnlockStatusLine(0);
    PreferenceManager::SetSelectedLine(0);
  }
};

class PageShopTest : public ItemShopTest<PageItem, PageShopList> {
 protected:
  PageShopTest() {
    PreferenceManager::SetUnlockStatusPage(0);
    PreferenceManager::SetSelectedPage(0);
  }
};

TEST_F(LineShopTest, LockedItemsShowTheirPriceAndTheOwnedOneItsMark) {
  Build(3);
  EXPECT_TRUE(Selected(0));
  EXPECT_FALSE(CostShown(0));
  EXPECT_TRUE(CostShown(1));
  EXPECT_EQ(cards_[1].item->costText->GetComponent<engine::Text>()->text, "100");
  EXPECT_FALSE(Shown(cards_[1].item->adText.get()));
  EXPECT_TRUE(Shown(cards_[2].item->adText.get()));
  EXPECT_FALSE(Shown(cards_[2].item->costText.get()));
}

TEST_F(LineShopTest, ExactCoinsBuyAndSelectTheSkinLeavingNone) {
  // Exactly the price of card 1, 100 × 1, so the purchase must allow coins equal to the cost. The
  // next test uses 99, one coin short.
  PreferenceManager::SetCoinsCount(100);
  Build(3);
  Press(1);
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 0);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusLine(1), 1);
  EXPECT_EQ(PreferenceManager::GetSelectedLine(), 1);
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(Selected(0));
  EXPECT_FALSE(CostShown(1));
  EXPECT_FALSE(Shown(cards_[1].item->costText.get()));
}

TEST_F(LineShopTest, TooFewCoinsChangeNothing) {
  PreferenceManager::SetCoinsCount(99);
  Build(3);
  Press(1);
  EXPECT_EQ(toasts(), std::vector<std::string>{"Not Enough Coins"});
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 99);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusLine(1), 0);
  EXPECT_EQ(PreferenceManager::GetSelectedLine(), 0);
  EXPECT_TRUE(Selected(0));
}

TEST_F(LineShopTest, AnAdSkinWithAdsSwitchedOffOnlyToasts) {
  // The switch is held as text, and "0" turns the ads off.
  Constants::showAllAds = "0";
  Build(3);
  Press(2);
  world_.Settle();
  EXPECT_EQ(toasts(), std::vector<std::string>{"Network not available"});
  EXPECT_FALSE(world_.AdOnScreen());
  EXPECT_EQ(PreferenceManager::GetUnlockStatusLine(2), 0);
}

TEST_F(LineShopTest, AnAdSkinUnlocksAfterTheAd) {
  Build(3);
  Press(2);
  // The press only asks for the ad; this lets it come up before it is watched. The unlock is
  // checked after the ad has ended and things have settled again.
  world_.Settle();
  world_.WatchToTheEnd();
  world_.Settle();
  EXPECT_EQ(PreferenceManager::GetUnlockStatusLine(2), 1);
  EXPECT_EQ(PreferenceManager::GetSelectedLine(), 2);
  EXPECT_TRUE(Selected(2));
}

TEST_F(LineShopTest, SelectingAnOwnedSkinMovesTheMark) {
  // Card 1 is already owned, so the press needs no coins and only moves the selection.
  PreferenceManager::SetUnlockStatusLine(1);
  Build(3);
  Press(1);
  EXPECT_EQ(PreferenceManager::GetSelectedLine(), 1);
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(Selected(0));
  Press(0);
  EXPECT_TRUE(Selected(0));
  EXPECT_FALSE(Selected(1));
}

TEST_F(LineShopTest, ItemsAreNumberedByTheirPlaceEvenPastObjectsWithoutAnItem) {
  engine::Object& listObject = world_.Add("List");
  listObject.SetActive(false);
  auto& list = listObject.AddComponent<LineShopList>();
  // Four children without an item take places 0 to 3, so the one real item must get 4. Counting
  // only the items found would give it 0.
  for (int i = 0; i < 4; ++i) list.itemList.emplace_back(listObject.CreateChild("Spacer" + std::to_string(i)));
  auto& item = listObject.CreateChild("Card4").AddComponent<LineItem>();
  list.itemList.emplace_back(item.gameObject());
  listObject.SetActive(true);
  // No frame has run since the list was activated, so the numbering happens during activation
  // itself.
  EXPECT_EQ(item.lineIndex, 4);
}

TEST_F(PageShopTest, ASelectedPageShowsAtOnceThroughTheManager) {
  PreferenceManager::SetUnlockStatusPage(1);
  Build(3, /*withManager=*/true);
  Press(1);
  // One press must cause exactly one change; a second call would mean the backgrounds were set
  // again for nothing.
  EXPECT_EQ(flow_->backgroundsApplied, 1);
  EXPECT_EQ(flow_->pageWhenApplied, 1);  // saved before the backgrounds change
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(Selected(0));
}

TEST_F(PageShopTest, APageSelectedWithoutAManagerIsSavedAndMarked) {
  // Pays for page 1, so this test goes through the purchase as well as the selection, with no
  // manager to tell about it.
  PreferenceManager::SetCoinsCount(100);
  Build(3);
  Press(1);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusPage(1), 1);
  EXPECT_EQ(PreferenceManager::GetSelectedPage(), 1);
  EXPECT_TRUE(Selected(1));
}

}  // namespace
}  // namespace game
