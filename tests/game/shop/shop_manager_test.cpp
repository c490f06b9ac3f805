/*
 * Wires a shop panel by hand from plain objects and drives the manager's public calls: opening,
 * switching tabs, earning free coins and closing. The constructor builds the state the game starts
 * from, and each test then checks which objects are shown, what is saved and which scene is
 * active. Tab switching runs as a parameterized test, with one case per tab. Ads and scene loads
 * finish over later frames, so those tests let the world run on before they check the outcome.
 */
#include "game/shop/shop_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "engine/scene/scene_manager.h"
#include "game/state/constants.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

/// The shop panel with its three tabs, counter and buttons; the panel hidden, the car tab open.
class ShopManagerTest : public testing::ShopFixture {
 protected:
  ShopManagerTest() {
    engine::Object& object = world_.Add("ShopManager");
    shop_ = &object.AddComponent<ShopManager>();
    // Added beside the panel and not under it, because the button must show exactly when the panel
    // does not.
    shop_->settingsButton = world_.Add("SettingsButton");
    engine::Object& panel = world_.Add("ShopPanel");
    shop_->shopItems = panel;
    shop_->carShopGroup = panel.CreateChild("Cars");
    shop_->pageShopGroup = panel.CreateChild("Pages");
    shop_->lineColorShopGroup = panel.CreateChild("Lines");
    shop_->carShopSelect = panel.CreateChild("CarsHighlight");
    shop_->pageShopSelect = panel.CreateChild("PagesHighlight");
    shop_->lineColorShopSelect = panel.CreateChild("LinesHighlight");
    shop_->coinsText = panel.CreateChild("Coins").AddComponent<engine::Text>();
    shop_->coinRewardObject = panel.CreateChild("CoinFlight");
    // Starts hidden so that finding it shown after an ad proves that the reward switched it on.
    shop_->coinRewardObject->SetActive(false);
    shop_->closeTutorialPanel = panel.CreateChild("CloseHand");
    for (const auto* hidden : {&shop_->pageShopGroup, &shop_->lineColorShopGroup, &shop_->pageShopSelect,
                               &shop_->lineColorShopSelect}) {
      (*hidden)->SetActive(false);
    }
    // Hides only the parent. The car group and its highlight stay active themselves, so the car
    // tab is what appears once the panel opens.
    panel.SetActive(false);
    world_.Frames(1);
  }

  engine::Scene& scene() { return world_.scene(); }

  ShopManager* shop_ = nullptr;
};

TEST_F(ShopManagerTest, OpeningShowsThePanelOverTheSettingsButton) {
  shop_->OpenShops();
  EXPECT_TRUE(Shown(shop_->shopItems.get()));
  EXPECT_FALSE(Shown(shop_->settingsButton.get()));
  EXPECT_TRUE(Shown(shop_->carShopGroup.get()));
}

// A plain function pointer is enough for the call, since the lambdas in the cases capture nothing.
struct TabCase {
  const char* name;
  void (*open)(ShopManager&);
  int shown;  ///< 0 cars, 1 pages, 2 lines
};
// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const TabCase& tab, std::ostream* os) { *os << tab.name; }

// Adds only the parameter interface: ShopManagerTest already brings the GoogleTest base class, and
// TestWithParam would bring a second one.
class ShopTabTest : public ShopManagerTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(ShopTabTest, OpeningATabHidesTheOtherTwoAndTheirHighlights) {
  shop_->OpenShops();
  GetParam().open(*shop_);
  const std::array<engine::Object*, 3> groups{shop_->carShopGroup.get(), shop_->pageShopGroup.get(),
                                              shop_->lineColorShopGroup.get()};
  const std::array<engine::Object*, 3> highlights{shop_->carShopSelect.get(), shop_->pageShopSelect.get(),
                                                  shop_->lineColorShopSelect.get()};
  // Compares all three tabs with the one expected index, so a tab left open fails as surely as one
  // that did not open. For Pages, shown is 1: index 1 must be shown, 0 and 2 hidden.
  for (int tab = 0; tab < 3; ++tab) {
    EXPECT_EQ(Shown(groups[tab]), tab == GetParam().shown) << "tab " << tab;
    EXPECT_EQ(Shown(highlights[tab]), tab == GetParam().shown) << "highlight " << tab;
  }
}

// CarsAgain opens the tab that is already open, which must leave it shown and not toggle it off.
INSTANTIATE_TEST_SUITE_P(Tabs, ShopTabTest,
                         ::testing::Values(TabCase{"Pages", [](ShopManager& shop) { shop.OpenPageShop(); }, 1},
                                           TabCase{"Lines", [](ShopManager& shop) { shop.OpenLineShop(); }, 2},
                                           TabCase{"CarsAgain", [](ShopManager& shop) { shop.OpenCarShop(); }, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopManagerTest, TheCounterFollowsTheSavedCoinsWithinAFrame) {
  shop_->OpenShops();
  // Only the saved value changes here and the shop is not told, so the label has to pick up the
  // new balance by itself during the next frame.
  PreferenceManager::SetCoinsCount(345);
  world_.Frames(1);
  EXPECT_EQ(shop_->coinsText->text, "345");
}

TEST_F(ShopManagerTest, FreeCoinsTwiceGrantFiftyPerCompletedAd) {
  shop_->OpenShops();
  // Two rounds show that a second ad can be earned after the first. The balance starts at 0, so it
  // ends at twice kFreeCoins, and nothing is granted unless the ad reached its end.
  for (int ad = 0; ad < 2; ++ad) {
    shop_->LoadCoinRewardedAd();
    world_.Settle();
    ASSERT_TRUE(world_.AdOnScreen()) << "ad " << ad;
    world_.WatchToTheEnd();
    world_.Settle();
    world_.Seconds(1);  // the next ad loads
  }
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 2 * ShopManager::kFreeCoins);
  EXPECT_TRUE(Shown(shop_->coinRewardObject.get()));
  EXPECT_TRUE(world_.Logged("Coins added: 50"));
}

TEST_F(ShopManagerTest, FreeCoinsWithAdsSwitchedOffGiveNone) {
  Constants::showAllAds = "0";
  // Called without opening the shop first: the ad switch alone decides that there is a toast and
  // no coins.
  shop_->LoadCoinRewardedAd();
  world_.Settle();
  EXPECT_EQ(toasts(), std::vector<std::string>{"Network not available"});
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 0);
}

TEST_F(ShopManagerTest, ClosingLoadsTheGameSceneAgain) {
  shop_->OpenShops();
  shop_->CloseShopItems();
  EXPECT_FALSE(Shown(shop_->shopItems.get()));
  EXPECT_TRUE(Shown(shop_->settingsButton.get()));
  EXPECT_FALSE(Shown(shop_->closeTutorialPanel.get()));
  // The panel changes are checked right after the call, but the scene load is given two frames to
  // take effect.
  world_.Frames(2);
  EXPECT_EQ(world_.sdk.engine.scenes().activeScene()->name(), "gameScene");
}

}  // namespace
}  // namespace game
