// The treasure room in the real game scene: the level flow opens it at the start with three saved
// keys, and its prize is the same item in the preview, in the opened chest and in saved progress.

#include "content/scenes/treasure_room.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/item_pictures.h"
#include "game/rewards/treasure_button.h"
#include "game/rewards/treasure_rewards.h"
#include "game/state/preference_manager.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

class TreasureRoomSceneTest : public testing::GameSceneTest {
 protected:
  // Dereferences the manager's pointer without a check, so call it only once Start() has brought
  // up the scene.
  game::TreasureRewards& room() { return *manager().treasureControl; }
};

// One saved key count and whether the room should open with it; the name becomes part of the
// test's name.
struct KeysCase {
  const char* name;
  int keys;
  bool opens;
};
// GoogleTest finds this by overload and prints the name in its messages instead of the raw bytes
// of the struct.
void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

class TreasureRoomSceneKeysTest : public TreasureRoomSceneTest, public ::testing::WithParamInterface<KeysCase> {};

// Two and three keys lie on either side of the threshold. The chests are checked along with the
// room, since their buttons must be active exactly when it is shown.
TEST_P(TreasureRoomSceneKeysTest, TheRoomOpensAtTheStartOnlyWithThreeKeys) {
  PreferenceManager::SetKeyCount(GetParam().keys);
  Start();
  EXPECT_EQ(Shown("TreasureRoom"), GetParam().opens);
  for (int i = 0; i < game::TreasureRewards::kChests; ++i) {
    const std::string chest = "TreasureChest" + std::to_string(i);
    EXPECT_EQ(engine::FindActiveButton(engine_.world(), chest) != nullptr, GetParam().opens) << chest;
  }
}

INSTANTIATE_TEST_SUITE_P(SavedKeys, TreasureRoomSceneKeysTest,
                         ::testing::Values(KeysCase{"Two", 2, false}, KeysCase{"Three", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlocking every page and line before the start leaves cars as the only kind of prize, which
// makes the outcome predictable.
TEST_F(TreasureRoomSceneTest, WithOnlyCarsLeftThePrizeIsTheFirstLockedCarWhereverItShows) {
  const auto catalogue = UnlockCatalogue();
  for (int page = 0; page < static_cast<int>(catalogue->pageSprites.size()); ++page) {
    PreferenceManager::SetUnlockStatusPage(page);
  }
  for (int line = 0; line < static_cast<int>(catalogue->lineSprites.size()); ++line) {
    PreferenceManager::SetUnlockStatusLine(line);
  }
  PreferenceManager::SetKeyCount(3);
  Start();
  ASSERT_EQ(room().rand, 1) << "cars are all that is left";
  const int car = catalogue->lockedCarIndices.front();
  // The preview shows the shop sprite and the opened chest the car sprite, so the two pictures are
  // matched through the same car index and not with each other.
  EXPECT_EQ(room().rewardItemImage->sprite, catalogue->GetCarShopSprite(car));
  const int prizeChest = room().rewardIndex;
  Tap("TreasureChest" + std::to_string(prizeChest));
  // The chest shows its prize only after a delay, and the extra 0.1 s carries the run past it.
  Run(game::TreasureButton::kRewardDelay + 0.1f);
  const auto* chest = scene().Find("TreasureChest" + std::to_string(prizeChest));
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->GetComponent<game::TreasureButton>()->rewardImage->sprite, catalogue->GetCarSprite(car));
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(car), 1);
  // Opening one chest costs one of the three keys.
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 2);
}

// A single Esc must be used up by the room. If it also reached the level, the pause panel would
// appear at the same moment.
TEST_F(TreasureRoomSceneTest, EscLeavesTheRoomWithoutPausingTheLevelBeneath) {
  PreferenceManager::SetKeyCount(3);
  Start();
  Key("escape");
  EXPECT_FALSE(Shown("TreasureRoom"));
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 3) << "keys not spent stay saved";
}

}  // namespace
}  // namespace game::content
