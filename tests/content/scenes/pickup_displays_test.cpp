// The pick-ups in the real game scene: a coin flies to the in-level counter and is counted when it
// lands, too late for the coins committed at the win; a key fills the key display, which slides
// in, takes the key at its first slot and slides out again.

#include "content/scenes/pickup_displays.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/elements/coin.h"
#include "game/elements/element_prefabs.h"
#include "game/elements/key.h"
#include "game/state/preference_manager.h"
#include "game/vehicles/car_controller_db.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

using engine::Object;
using testing::kFrame;

class PickupDisplaysTest : public testing::GameSceneTest {
 protected:
  /// A pick-up placed away from everything for its first frame (where it takes the manager's
  /// displays), then put on the waiting car, which takes it.
  Object& GiveTheCar(const engine::Prefab& pickup) {
    Object& placed = scene().Instantiate(pickup);
    placed.transform().SetPosition({0, 40, 0});
    Run(kFrame);
    placed.transform().SetPosition(CarPosition());
    return placed;
  }
  engine::Vec3 CarPosition() { return game::CarControllerDB::instance->transform().position(); }
  /// The car reaches a win flag put where it stands.
  void Win() {
    Object& flag = scene().CreateObject("Flag");
    flag.SetTag("Win_Flag");
    flag.transform().SetPosition(CarPosition());
    auto& trigger = flag.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({3, 3});
    trigger.SetTrigger(true);
  }
  /// Whether the screen shows `object`'s position inside `element`.
  static bool OnScreenIn(const Object& object, const engine::RectTransform& element) {
    const engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint(object.transform().position());
    return element.screenRect().Contains({at.x, at.y});
  }
};

TEST_F(PickupDisplaysTest, ACoinStillFlyingWhenTheWinCommitsTheCoinsLandsOnTheCounterUncommitted) {
  PreferenceManager::SetCoinsCount(40);
  Start();
  Object& coin = GiveTheCar(game::CoinPrefab());
  coin.GetComponent<game::Coin>()->time = 2.5f;
  Win();
  Run(0.1f);
  ASSERT_TRUE(coin.activeSelf()) << "flying";
  Run(1.5f);  // the level-complete panel has opened and committed the coins
  ASSERT_TRUE(Shown("LevelCompletePanel"));
  const int withLevelReward = 40 + Constants::coinReward;  // the panel grants the level's own coins
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), withLevelReward);
  Run(1.0f);
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_EQ(Constants::coinsCollected, 1) << "counted when it landed";
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), withLevelReward) << "the flying coin is not committed";
  EXPECT_TRUE(OnScreenIn(coin, *manager().tempCoinDisplay->GetComponent<engine::RectTransform>()))
      << "it landed on the counter";
}

TEST_F(PickupDisplaysTest, WithTwoSavedKeysTheFirstKeyFillsAllThreeSlotsAndLandsOnTheDisplay) {
  PreferenceManager::SetKeyCount(2);
  Start();
  game::KeyHolder& display = *manager().keyHolder;
  EXPECT_EQ(display.key2->sprite, display.key);
  EXPECT_EQ(display.key3->sprite, display.keyShadow) << "two saved keys show before the first frame";
  const engine::RectTransform& panel = *display.keyHolder;
  EXPECT_FLOAT_EQ(panel.anchoredPosition.value().x, display.startXPos);

  Object& key = GiveTheCar(game::KeyPrefab());
  Run(kFrame * 2);
  EXPECT_EQ(Constants::keyCollected, 1);
  for (const auto* slot : {&display.key1, &display.key2, &display.key3}) EXPECT_EQ((*slot)->sprite, display.key);
  Run(1.0f);
  EXPECT_FALSE(key.activeSelf());
  EXPECT_FLOAT_EQ(panel.anchoredPosition.value().x, display.endXPos) << "slid in";
  EXPECT_TRUE(OnScreenIn(key, *display.key1->GetComponent<engine::RectTransform>())) << "landed on the first slot";
  Run(4.1f);
  EXPECT_FLOAT_EQ(panel.anchoredPosition.value().x, display.startXPos) << "out again 3 s after it arrived";
}

TEST_F(PickupDisplaysTest, TheMostCoinsTheStoreKeepsShowOnOneLineRightOfTheCounterCoin) {
  PreferenceManager::SetCoinsCount(2147483647);
  Start();
  PixelAt(0, 0);  // draws the screen once
  const Object* label = scene().Find("TempCoinText");
  ASSERT_NE(label, nullptr);
  const auto* text = label->GetComponent<engine::Text>();
  ASSERT_EQ(text->text, "2147483647");
  ASSERT_NE(text->texture(), nullptr);
  // Its rect is 150 by 100 canvas units: 75 by 50 pixels on this half-size screen.
  EXPECT_LE(text->texture()->width(), 75);
  EXPECT_LE(text->texture()->height(), 50) << "the number broke onto more lines";
}

}  // namespace
}  // namespace game::content
