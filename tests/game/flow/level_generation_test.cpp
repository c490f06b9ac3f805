/*
 * Loads a small game scene around a LevelGeneration or LevelGenerator and checks what it places,
 * labels, reports and saves. A test first writes the saved counters, because the loader takes its
 * level from them while the scene starts, then runs two frames and reads the loader through its
 * static instance. The fixture owns the settings the loaders point at and collects progression
 * events from the log, so a test can compare saved counters, labels and events for the same level.
 */
#include "game/flow/level_generation.h"

#include <filesystem>


#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/analytics.h"
#include "game/state/preference_manager.h"
#include "tests/support/temp_dir.h"

namespace game {
namespace {

/// A level template: a root with its start point and hint, named after its number.
engine::Prefab LevelTemplate(int number) {
  return engine::Prefab("level" + std::to_string(number), [](engine::Object& root) {
    root.CreateChild("StartPoint");
    // Must stay the second child and start inactive: the hint test reads it as child(1) and
    // expects the loader to switch it on and off.
    root.CreateChild("Hint").SetActive(false);
  });
}

class LevelGenerationTest : public ::testing::Test {
 protected:
  // Registers the services before a scene exists, then fills the settings. Five templates stand
  // against a MaxLevel of 100, so level numbers above 5 have no entry of their own and have to
  // wrap onto the list.
  LevelGenerationTest() {
    engine_.services().Emplace<engine::PrefsStore>();
    // The fixed seed makes the random level picked after the last one repeat from run to run.
    engine_.services().Emplace<engine::Random>(1u);
    engine_.services().Emplace<engine::Analytics>(dataDir_.path());
    for (int n = 1; n <= 5; ++n) levels_.game_levels.push_back({"level " + std::to_string(n), LevelTemplate(n)});
    general_.MaxLevel = 100;
    // Two cars are needed to tell the selected one from the default; their names are all a test
    // looks at.
    for (const char* car : {"car0", "car1"}) {
      general_.shopCarsList.push_back({engine::Prefab(car, {}), car, 1, 0, false});
    }
    // Joins status and level into one string such as "Start Level1", so a single vector comparison
    // checks both the content and the order of the events.
    progression_ = engine::Log::Listen([this](const nlohmann::json& event) {
      if (event["ev"] == "progression") progression_events_.push_back(event["status"].get<std::string>() + " " +
                                                                       event["level"].get<std::string>());
    });
  }

  /// Loads a game scene holding a loader (and its labels) and runs its first frame.
  LevelGeneration& LoadGameScene() {
    // Replaces the build list on each call, so a test can call this twice and get a freshly built
    // scene the second time.
    engine_.scenes().SetBuildList({{"gameScene", [this](engine::Scene& scene) {
                                      engine::Object& object = scene.CreateObject("LevelGeneration");
                                      auto& loader = object.AddComponent<LevelGeneration>();
                                      loader.gameLevelSettings = &levels_;
                                      loader.m__gameSettings = &general_;
                                      loader.levletextmainview = &scene.CreateObject("Label").AddComponent<engine::Text>();
                                      loader.startLevelPanelTxt =
                                          &scene.CreateObject("StartLabel").AddComponent<engine::Text>();
                                    }}});
    engine_.scenes().LoadScene("gameScene");
    engine_.RunFrame(1.0f / 60.0f);
    engine_.RunFrame(1.0f / 60.0f);
    // Valid only after the frames above. A later load gives a new loader, so references from an
    // earlier call must not be used after it.
    return *LevelGeneration::instance;
  }

  engine::testing::TempDir dataDir_;  ///< outlives the engine, whose analytics write into it
  engine::Engine engine_;
  GameLevelSettings levels_;
  GeneralGameSettings general_;
  engine::Log::Subscription progression_;
  std::vector<std::string> progression_events_;
};

TEST_F(LevelGenerationTest, AFreshInstallPlacesLevelOneWithTheSelectedCar) {
  LevelGeneration& loader = LoadGameScene();
  EXPECT_EQ(loader.currentLevelIndex, 1);
  ASSERT_TRUE(loader.level);
  EXPECT_EQ(loader.level->name(), "level1");
  // Exactly one child: only the selected car is placed, not the whole shop list.
  ASSERT_EQ(loader.startingPoint->childCount(), 1u);
  EXPECT_EQ(loader.startingPoint->child(0).name(), "car0");
  EXPECT_EQ(loader.levletextmainview->text, "LEVEL 1");
  EXPECT_EQ(loader.startLevelPanelTxt->text, "LEVEL 1");
  EXPECT_EQ(progression_events_, std::vector<std::string>{"Start Level1"});
}

// A saved level number above MaxLevel (150 > 100) marks the random phase. The level played still
// comes from the current level, 3, while the label and the start event use the saved number less
// one: 150 - 1 = 149.
TEST_F(LevelGenerationTest, ShowsTheGrowingNumberInTheRandomPhase) {
  PreferenceManager::SetLevelNumber(150);
  PreferenceManager::SetCurrentLevel(3);
  PreferenceManager::SetInt(PreferenceManager::kSelectedCar, 1);
  LevelGeneration& loader = LoadGameScene();
  EXPECT_EQ(loader.level->name(), "level3");
  EXPECT_EQ(loader.startingPoint->child(0).name(), "car1");
  EXPECT_EQ(loader.levletextmainview->text, "LEVEL 149");
  EXPECT_EQ(progression_events_, std::vector<std::string>{"Start Level149"});
}

TEST_F(LevelGenerationTest, ALevelPastTheListPlaysTheLevelItWrapsTo) {
  PreferenceManager::SetCurrentLevel(999);  // 999 of a list of 5 plays entry 998 mod 5 = 3
  LevelGeneration& loader = LoadGameScene();
  // Wrapping affects only which template is placed; the index and the label keep the unwrapped
  // 999.
  EXPECT_EQ(loader.currentLevelIndex, 999);
  EXPECT_EQ(loader.level->name(), "level4");
  EXPECT_EQ(loader.levletextmainview->text, "LEVEL 999");
}

TEST_F(LevelGenerationTest, TheFirstLiveLoaderWinsAndANewSceneHasItsOwn) {
  LevelGeneration& first = LoadGameScene();
  engine::Object& extra = first.gameObject().scene().CreateObject("Extra");
  extra.AddComponent<LevelGeneration>();
  // The extra loader removes its object during this frame, so the lookup below has to come after
  // it.
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(LevelGeneration::instance.get(), &first);
  EXPECT_EQ(first.gameObject().scene().Find("Extra"), nullptr) << "the second copy destroys its object";
  LevelGeneration& next = LoadGameScene();
  EXPECT_NE(&next, nullptr);
  // The instance and the object found by name in the new scene must be the same, which shows that
  // the static handle has moved on from the first scene's loader.
  EXPECT_EQ(next.gameObject().scene().Find("LevelGeneration"), &next.gameObject());
}

// One row of the win table: the state before the win and the three saved counters expected after
// it.
struct WinCase {
  const char* situation;
  int levelWon, current, shown, open;  // the index played; saved C, N, O before the win
  int expectCurrent, expectShown, expectOpen;  // -1: a random level 1..100
};
// GoogleTest finds this overload by argument lookup and prints the sentence instead of the raw
// bytes of the struct.
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.situation; }

class WinCounters : public LevelGenerationTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinCounters, MoveAsTheTableSays) {
  const WinCase& win = GetParam();
  PreferenceManager::SetCurrentLevel(win.current);
  PreferenceManager::SetLevelNumber(win.shown);
  PreferenceManager::SetMaxLevel(win.open);
  LevelGeneration& loader = LoadGameScene();
  // Set after loading so that the row, not the scene start, decides which level counts as won.
  loader.currentLevelIndex = win.levelWon;
  // Drops the start event that loading reported, leaving only what the win itself adds.
  progression_events_.clear();
  loader.winlevelUpdateValues();
  // A random pick has no single right answer, so only its range is checked.
  if (win.expectCurrent < 0) {
    EXPECT_GE(PreferenceManager::GetCurrentLevel(), 1) << win.situation;
    EXPECT_LE(PreferenceManager::GetCurrentLevel(), 100) << win.situation;
  } else {
    EXPECT_EQ(PreferenceManager::GetCurrentLevel(), win.expectCurrent) << win.situation;
  }
  EXPECT_EQ(PreferenceManager::GetLevelNumber(), win.expectShown) << win.situation;
  EXPECT_EQ(PreferenceManager::GetMaxLevel(), win.expectOpen) << win.situation;
  EXPECT_EQ(progression_events_, std::vector<std::string>{"Complete Level" + std::to_string(win.levelWon)})
      << win.situation;
}

// In the first row, winning level 5 moves current to 6, shown to 7 and open from 3 to 6; the
// second row shows that an open count of 9 is not lowered. Winning level 100 with 101 saved gives
// 102, so the next label would be 102 - 1 = 101. The last row differs from that one only in its
// shown number, 50, and there the win leaves the counters alone. The cases are named by index
// because test names cannot contain the spaces of the sentences.
INSTANTIATE_TEST_SUITE_P(
    Table, WinCounters,
    ::testing::Values(WinCase{"ordinary win below the last level", 5, 5, 5, 3, 6, 7, 6},
                      WinCase{"ordinary win keeps a higher open count", 5, 5, 5, 9, 6, 7, 9},
                      WinCase{"the last level won by progress", 100, 100, 101, 100, -1, 102, 100},
                      WinCase{"any win in the random phase", 37, 37, 150, 100, -1, 151, 100},
                      WinCase{"the last level reached by a skip", 100, 100, 50, 100, 100, 50, 100}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(LevelGenerationTest, AWinAtTheHighestShownLevelTheStoreKeepsCountsOnInsteadOfWrapping) {
  // Held as long long so that adding one in the expectation cannot overflow int, even if the range
  // ends at the largest int.
  const auto mostShown = static_cast<long long>(PreferenceManager::KeptRange("LevelNumber").value().second);
  PreferenceManager::SetLevelNumber(static_cast<int>(mostShown));
  LoadGameScene().winlevelUpdateValues();
  EXPECT_EQ(PreferenceManager::GetLevelNumber(), mostShown + 1);
}

// winLevelUpdate is a different method from winlevelUpdateValues. With level 4 played it raises
// the open count from 2 to 4 + 1 = 5 and leaves the current level and the unsaved level number,
// which reads as 1, untouched.
TEST_F(LevelGenerationTest, TheSecondControllersWinRaisesOnlyTheOpenLevels) {
  PreferenceManager::SetCurrentLevel(4);
  PreferenceManager::SetMaxLevel(2);
  LevelGeneration& loader = LoadGameScene();
  loader.winLevelUpdate();
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 4);
  EXPECT_EQ(PreferenceManager::GetLevelNumber(), 1);
  EXPECT_EQ(PreferenceManager::GetMaxLevel(), 5);
}

TEST_F(LevelGenerationTest, TheHintShowsAndHidesWithTheLevel) {
  LevelGeneration& loader = LoadGameScene();
  loader.HintActive();
  EXPECT_TRUE(loader.level->child(1).activeSelf());
  loader.HintInActive();
  EXPECT_FALSE(loader.level->child(1).activeSelf());
}

TEST_F(LevelGenerationTest, TheSecondLoaderOnlyLabelsTheLevelAndRaisesBothCountersOnAWin) {
  PreferenceManager::SetCurrentLevel(4);
  // Builds its own scene because LoadGameScene creates a LevelGeneration, not a LevelGenerator.
  engine_.scenes().SetBuildList({{"gameScene", [this](engine::Scene& scene) {
                                    auto& loader = scene.CreateObject("LevelGenerator").AddComponent<LevelGenerator>();
                                    loader.gameLevelSettings = &levels_;
                                    loader.m__gameSettings = &general_;
                                    loader.leveltext_winPanel = &scene.CreateObject("Win").AddComponent<engine::Text>();
                                  }}});
  engine_.scenes().LoadScene("gameScene");
  engine_.RunFrame(1.0f / 60.0f);
  engine_.RunFrame(1.0f / 60.0f);
  LevelGenerator& loader = *LevelGenerator::instance;
  EXPECT_EQ(loader.leveltext_winPanel->text, "Level4") << "no space after the word";
  EXPECT_EQ(loader.gameObject().childCount(), 0u) << "it places nothing";
  loader.winlevelUpdateValues();
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 5);
  EXPECT_EQ(PreferenceManager::GetMaxLevel(), 5);
  // The events were not cleared, so the start comes first. The extra parentheses keep the macro
  // from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(progression_events_, (std::vector<std::string>{"Start Level4", "Complete Level4"}));
}

}  // namespace
}  // namespace game
