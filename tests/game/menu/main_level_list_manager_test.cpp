/*
 * Checks that MainLevelListManager makes one numbered button per level, locks those past the saved
 * open count, and starts a level when its button is pressed. The inherited fixture builds the menu
 * in StartMenu, so the preferences have to be saved before that call.
 */
#include "game/menu/main_level_list_manager.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/state/preference_manager.h"
#include "tests/game/menu/level_list_fixture.h"

namespace game {
namespace {

using MainLevelListManagerTest = testing::LevelListTest;

// One row of the table: what was saved, how long the list is, and how many buttons should be open.
struct OpenCase {
  const char* name;
  int savedOpenLevels;  ///< 0: never saved
  int levels;
  int open;             ///< buttons expected interactable
  friend void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }
};

class MainLevelListOpenLevels : public testing::LevelListTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MainLevelListOpenLevels, LevelsPastTheOpenOnesAreLockedAndTheRestOpen) {
  const OpenCase& c = GetParam();
  // For 0 the preference is left unsaved, which tests the default rather than a stored zero.
  if (c.savedOpenLevels > 0) PreferenceManager::SetInt(PreferenceManager::kOpenLevels, c.savedOpenLevels);
  StartMenu(c.levels);
  // Fatal on purpose: the loop below indexes the list by level and would run past the end of a
  // shorter one.
  ASSERT_EQ(static_cast<int>(list().levelListButton.size()), c.levels);
  for (int n = 1; n <= c.levels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    engine::Object& object = button(n).gameObject();
    const bool open = n <= c.open;
    EXPECT_EQ(object.name(), "LevelButton" + std::to_string(n));
    EXPECT_EQ(object.child(0).GetComponent<engine::Text>()->text, std::to_string(n));
    EXPECT_EQ(button(n).IsInteractable(), open);
    EXPECT_EQ(object.child(1).activeSelf(), !open) << "the lock";
  }
}

// With 30 levels open but 20 listed, all 20 are open and no button is made for the rest. Each
// row's name becomes part of the test name, so it may hold no spaces.
INSTANTIATE_TEST_SUITE_P(Table, MainLevelListOpenLevels,
                         ::testing::Values(OpenCase{"SevenOfAHundred", 7, 100, 7},
                                           OpenCase{"NeverSavedOpensTheFirst", 0, 20, 1},
                                           OpenCase{"MoreOpenThanListed", 30, 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLevelListManagerTest, PressingALevelSavesOnlyItAsCurrentAndLoadsTheGameSceneOnALaterFrame) {
  PreferenceManager::SetInt(PreferenceManager::kOpenLevels, 7);
  PreferenceManager::SetLevelNumber(5);
  StartMenu(100);
  // Level 3 is within the 7 open levels, so the press has to be accepted before its effects are
  // worth checking.
  ASSERT_TRUE(button(3).Press());
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 3);
  EXPECT_EQ(PreferenceManager::GetLevelNumber(), 5);
  EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kOpenLevels, 1), 7);
  // The press only asks for the scene; these frames give the load time to happen.
  shell_.RunFor(3 * testing::ShellEngine::kFrame);
  EXPECT_EQ(shell_.scene().name(), "gameScene");
}

}  // namespace
}  // namespace game
