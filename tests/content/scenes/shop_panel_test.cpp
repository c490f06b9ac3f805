/*
 * Plays the shop of the game screen through its buttons and checks what they change in the scene
 * and in the saved preferences. Coins are saved before the scene starts, a card is then pressed,
 * and the choice is stored at once. The level takes it up when the shop is closed and the scene
 * loads again, so tests press the close button and run frames before looking for the result.
 */
#include "content/scenes/shop_panel.h"

#include <string>

#include <gtest/gtest.h>

#include "content/scenes/item_pictures.h"
#include "game/state/preference_manager.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

class ShopPanelTest : public testing::GameSceneTest {
 protected:
  void OpenShop() {
    Start();
    Tap("ShopButton");
    Run(0.1f);
  }
  bool Tappable(const std::string& name) { return engine::FindActiveButton(engine_.world(), name) != nullptr; }
};

// The configuration and the catalogue are matched by index, so their lists must be equally long.
// The minimums of 6 and 4 cover the highest cards pressed for elsewhere, ShopLine5 and ShopPage3.
TEST_F(ShopPanelTest, EveryItemOfTheCatalogueHasItsPriceAndCard) {
  const GameConfiguration& configuration = game_.configuration();
  const auto catalogue = UnlockCatalogue();
  EXPECT_EQ(configuration.general.shopCarsList.size(), catalogue->carSprites.size());
  EXPECT_EQ(configuration.shop.lineSkins.size(), catalogue->lineSprites.size());
  EXPECT_EQ(configuration.shop.pages.size(), catalogue->pageSprites.size());
  EXPECT_GE(configuration.shop.lineSkins.size(), 6u);
  EXPECT_GE(configuration.shop.pages.size(), 4u);
}

TEST_F(ShopPanelTest, TheShopButtonOpensThePanelOnTheCarsTab) {
  Start();
  EXPECT_FALSE(Shown("ShopPanel"));
  Tap("ShopButton");
  Run(0.1f);
  EXPECT_TRUE(Shown("ShopPanel"));
  EXPECT_FALSE(Shown("SettingsButton"));
  for (std::size_t car = 0; car < game_.configuration().general.shopCarsList.size(); ++car) {
    EXPECT_TRUE(Tappable("ShopCar" + std::to_string(car))) << car;
  }
  EXPECT_FALSE(Tappable("ShopLine0"));
  for (const char* button : {"ShopCarsTab", "ShopLinesTab", "ShopPagesTab", "FreeCoinsButton", "ShopCloseButton"}) {
    EXPECT_TRUE(Tappable(button)) << button;
  }
}

// Each switch is checked both ways: a card of the new tab can be tapped and one of the tab just
// left cannot.
TEST_F(ShopPanelTest, TheTabsShowTheirOwnCards) {
  OpenShop();
  Tap("ShopLinesTab");
  Run(0.1f);
  EXPECT_TRUE(Tappable("ShopLine5"));
  EXPECT_FALSE(Tappable("ShopCar0"));
  Tap("ShopPagesTab");
  Run(0.1f);
  EXPECT_TRUE(Tappable("ShopPage3"));
  EXPECT_FALSE(Tappable("ShopLine0"));
}

TEST_F(ShopPanelTest, ClosingMidLevelRestartsThatLevelWithTheNewSelection) {
  PreferenceManager::SetCoinsCount(1000);
  OpenShop();
  Tap("ShopLinesTab");
  Run(0.1f);
  Tap("ShopLine1");
  Run(0.1f);
  EXPECT_EQ(PreferenceManager::GetSelectedLine(), 1);
  // Read just before closing, so that only the load caused by the close button is counted.
  const int loads = sceneLoads_;
  Tap("ShopCloseButton");
  Run(0.1f);
  EXPECT_EQ(sceneLoads_, loads + 1);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 1);
  EXPECT_FALSE(Shown("ShopPanel"));
  EXPECT_TRUE(Shown("SettingsButton"));
}

// Exactly the price is the smallest sum that can buy the car, and it must leave 0 coins.
TEST_F(ShopPanelTest, ACarBoughtWithItsExactPriceIsTheCarOfTheNextAttempt) {
  const ShopCars& car = game_.configuration().general.shopCarsList.at(1);
  PreferenceManager::SetCoinsCount(car.coinCost);
  OpenShop();
  // The car is looked up by its prefab's name. Its absence here is what makes finding it after the
  // restart prove the change.
  EXPECT_EQ(scene().Find(car.carPrefab.name()), nullptr);
  Tap("ShopCar1");
  Run(0.1f);
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 0);
  Tap("ShopCloseButton");
  Run(1.0f);
  EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0), 1);
  EXPECT_NE(scene().Find(car.carPrefab.name()), nullptr);
}

}  // namespace
}  // namespace game::content
