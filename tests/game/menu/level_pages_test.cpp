/*
 * Checks how LevelPages splits the level buttons into pages of twenty, turns between them and
 * colours them by state. The base fixture builds the menu and the list, and Build adds the pages
 * to the same grid that holds the buttons. Preferences are saved before StartMenu, since the
 * opening page and the colours follow from them, and one more frame runs before the buttons are
 * read.
 */
#include "game/menu/level_pages.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/state/preference_manager.h"
#include "tests/game/menu/level_list_fixture.h"

namespace game {
namespace {

// Three different colours, so that comparing a button's colour identifies its state.
const engine::Color kOpen{0, 1, 0, 1}, kCurrent{1, 0.5f, 0, 1}, kLocked{0.5f, 0.5f, 0.5f, 1};

class LevelPagesTest : public testing::LevelListTest {
 protected:
  // Called at the end of the menu scene's builder, when "Grid" already exists and can be looked
  // up.
  void Build(engine::Scene& scene) override {
    engine::Object& grid = *scene.Find("Grid");
    auto& pages = grid.AddComponent<LevelPages>();
    pages.openColor = kOpen;
    pages.currentColor = kCurrent;
    pages.lockedColor = kLocked;
    pages.previousButton = scene.CreateObject("Previous").AddComponent<engine::Button>();
    pages.nextButton = scene.CreateObject("Next").AddComponent<engine::Button>();
  }
  /// Whether the "<" and ">" arrows can be pressed.
  std::pair<bool, bool> Arrows() { return {pages().previousButton->interactable, pages().nextButton->interactable}; }
  LevelPages& pages() { return *shell_.scene().Find("Grid")->GetComponent<LevelPages>(); }
  /// The levels whose buttons show and take taps.
  std::vector<int> ShownLevels() {
    std::vector<int> shown;
    for (std::size_t i = 0; i < list().levelListButton.size(); ++i) {
      const auto* group = list().levelListButton[i]->gameObject().GetComponent<engine::CanvasGroup>();
      // Hidden buttons stay in the list, so visibility is read from the canvas group: it must be
      // both visible and able to catch taps. A button without a group counts as not shown. Index i
      // holds level i + 1.
      if (group && group->alpha > 0.0f && group->blocksRaycasts) shown.push_back(static_cast<int>(i) + 1);
    }
    return shown;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> levels;
    for (int n = from; n <= to; ++n) levels.push_back(n);
    return levels;
  }
};

// Level 27 lies on the second page: (27 - 1) / 20 = 1 counting from zero, which covers levels 21
// to 40.
TEST_F(LevelPagesTest, OpensAtThePageOfTheCurrentLevelAndTurnsWithinTheList) {
  PreferenceManager::SetCurrentLevel(27);
  PreferenceManager::SetInt(PreferenceManager::kOpenLevels, 30);
  StartMenu(100);
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(pages().pageCount(), 5);
  EXPECT_EQ(ShownLevels(), Range(21, 40));
  EXPECT_EQ(Arrows(), std::pair(true, true));
  pages().PreviousPage();
  // The first call already reached page one; this one must have no effect.
  pages().PreviousPage();
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(ShownLevels(), Range(1, 20));
  EXPECT_EQ(Arrows(), std::pair(false, true)) << "no page before the first";
  // Four turns lead from page one to page five; the other two must stop there.
  for (int i = 0; i < 6; ++i) pages().NextPage();
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(ShownLevels(), Range(81, 100));
  EXPECT_EQ(Arrows(), std::pair(true, false)) << "no page after the last";
  EXPECT_TRUE(button(5).IsInteractable()) << "a level on another page can still be started by name";
}

// The current colour wins over the open one: level 3 is also within the 7 open levels. Levels 7
// and 8 sit on either side of the open limit.
TEST_F(LevelPagesTest, ColoursTheCurrentLevelOpenLevelsAndLockedOnes) {
  PreferenceManager::SetInt(PreferenceManager::kOpenLevels, 7);
  PreferenceManager::SetCurrentLevel(3);
  StartMenu(20);
  shell_.RunFor(testing::ShellEngine::kFrame);
  const auto colour = [&](int level) { return button(level).gameObject().GetComponent<engine::UiImage>()->color; };
  EXPECT_EQ(colour(3), kCurrent);
  EXPECT_EQ(colour(7), kOpen);
  EXPECT_EQ(colour(8), kLocked);
}

}  // namespace
}  // namespace game
