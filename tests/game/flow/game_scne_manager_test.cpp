/*
 * Drives a real level flow manager through simulated 60 Hz frames and checks its wins, losses, ad
 * pacing, navigation, pause and shop alerts. The fixture builds a small game scene on each load,
 * while a log listener sorts the engine's events into lists that the tests compare with the
 * expected ones. Saved preferences and the run-time values in Constants outlive a scene load, but
 * the manager does not, so tests spanning several attempts fetch the new instance each time.
 * Preferences, settings and fixture switches are set before Load(), because start-up and the scene
 * builder read them; picked-up coins and keys are set after it. No ad is available here, so a
 * taken interstitial chance is recognised by its log line.
 */
#include "game/flow/game_scne_manager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/install_physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/application.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/analytics.h"
#include "game/shell/toast_prefab.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/other_cars_controller.h"
#include "tests/game/support/flow_engine.h"
#include "tests/support/temp_dir.h"

namespace game {
namespace {

// Frame step in seconds, about 16.7 ms. It also sets the timing tolerance: events are seen at
// frame boundaries, so comparisons allow one and a half frames.
constexpr float kFrame = 1.0f / 60.0f;
// Prefix of the store address. RateUs appends the application's identifier directly, so the text
// has to end in "id=".
constexpr const char* kStorePage = "https://store.example/details?id=";

/// A game scene holding the manager and the objects it opens, hidden as they are authored.
/// Build index 1 is the game scene, as the manager loads it.
class GameScneManagerTest : public ::testing::Test {
 protected:
  // Sets up services, settings, scenes and the listener, but loads no scene. That leaves each test
  // free to change preferences, general_ and the two switches before its first Load().
  GameScneManagerTest() {
    testing::InstallFlowServices(engine_, dataDir_.path());
    // Losses wrap to zero at three unless a test overrides this; LossCounter does so before
    // loading.
    general_.showInterstitialAfter_n_lose = 3;
    general_.moreGamesLink = "https://store.example/developer";
    // The three unlock levels come back in this order in the manager's levelsToCheck.
    // CarUnlockAlertTest overwrites them, so it depends on there being three entries.
    for (int unlockLevel : {1, 3, 5}) general_.shopCarsList.push_back({engine::Prefab("car", {}), "car", unlockLevel, 0, false});
    // The game scene has to stay second, at index 1. Its builder runs again on every load, so each
    // attempt starts with fresh objects in their authored state.
    engine_.scenes().SetBuildList({{"splash", {}}, {"gameScene", [this](engine::Scene& scene) { Build(scene); }}});
    // Turns the event stream into plain lists in order of arrival. Tests compare whole lists, so
    // an extra or repeated event fails them just as a missing one does.
    events_ = engine::Log::Listen([this](const nlohmann::json& event) {
      const std::string ev = event["ev"];
      if (ev == "design") designs_.push_back(event["id"]);
      if (ev == "progression") progressions_.push_back(event["status"].get<std::string>() + " " + event["level"].get<std::string>());
      if (ev == "toast") toasts_.push_back(event["text"]);
      if (ev == "url") urls_.push_back(event["url"]);
      if (ev == "scene") ++sceneLoads_;
      // With no ad to show, a chance that is taken ends in this log line. Stamping it with game
      // time lets ResultTimeline check the delay, while other tests just look at whether the list
      // grew.
      if (ev == "log" && event["text"] == "No Ads Shown") chances_.push_back(engine_.time().time);
    });
  }

  // Reads withToast_ and withEnemyCar_ at load time, so changing them after Load() affects the
  // next attempt's scene, not the current one.
  void Build(engine::Scene& scene) {
    if (withToast_) scene.Instantiate(ToastPrefab());
    // Creates an inactive object and returns a handle to it. Because it starts hidden, a later
    // Shown() result of true proves that the manager opened it.
    auto hidden = [&scene](const char* name) {
      engine::Object& object = scene.CreateObject(name);
      object.SetActive(false);
      return engine::Handle<engine::Object>(object);
    };
    engine::Object& object = scene.CreateObject("Game_scneManager");
    auto& manager = object.AddComponent<Game_scneManager>();
    // Shares the fixture's settings by pointer, so each new manager sees the values a test has put
    // in general_, such as a different wrap count.
    manager.generalGameSettings = &general_;
    manager.storeDetailsPage = kStorePage;
    manager.levelCompletePanel = hidden("LevelCompletePanel");
    manager.levelFailedPanel = hidden("LevelFailedPanel");
    manager.screenshot = hidden("Screenshot");
    manager.screenshot2 = hidden("Screenshot2");
    manager.nextLevelButton = hidden("NextLevelButton");
    manager.skipLevelButton = hidden("SkipButton");
    manager.skipLevelButton2 = hidden("SkipLevelButton");
    // Unlike the panels, this starts visible, as does HintComplete below. Tests can then tell that
    // a loss hides the coins and that the shop hand replaces the hint.
    manager.coinDisplay = scene.CreateObject("CoinDisplay");
    manager.shopTutorial = hidden("ShopTutorial");
    manager.hintCompleteObject = scene.CreateObject("HintComplete");
    manager.coinText = &scene.CreateObject("CoinText").AddComponent<engine::Text>();
    manager.tempCoinText = &scene.CreateObject("TempCoinText").AddComponent<engine::Text>();
    // Cars are added on request, for the test of the delayed car search. The enemy needs its
    // Rigidbody2D because that test reads the body type.
    if (withEnemyCar_) {
      engine::Object& enemy = scene.CreateObject("EnemyCar");
      enemy.AddComponent<engine::Rigidbody2D>();
      enemy.AddComponent<OtherCarsController>();
      scene.CreateObject("Car").AddComponent<CarControllerDB>();
    }
  }

  /// Loads the game scene and runs its first frame (start-up).
  Game_scneManager& Load() {
    // The requested load takes effect while frames run, hence the two frames before the instance
    // is read. The returned reference is good until the next scene load, which destroys the
    // manager; use NextAttempt() to get its successor.
    engine_.scenes().LoadScene("gameScene");
    engine_.RunFrame(kFrame);
    engine_.RunFrame(kFrame);
    return *Game_scneManager::instance;
  }
  /// Runs frames for `seconds` of real time.
  void Run(float seconds) {
    // The small margin keeps accumulated rounding from adding a frame: 0.6 s gives 36 frames and
    // 0.05 s gives 3. Zero seconds runs no frame at all, which the "ResumeAtOnce" pause case
    // relies on.
    for (float run = 0.0f; run < seconds - 1e-4f; run += kFrame) engine_.RunFrame(kFrame);
  }
  /// Runs frames until the pending scene load has happened: the next attempt.
  Game_scneManager& NextAttempt() {
    engine_.RunFrame(kFrame);
    engine_.RunFrame(kFrame);
    return *Game_scneManager::instance;
  }
  // False for an empty or expired handle as well as for an inactive object, so an EXPECT_FALSE on
  // it does not prove that the object exists.
  static bool Shown(const engine::Handle<engine::Object>& object) { return object && object->activeSelf(); }
  float timeScale() { return engine_.time().timeScale; }

  // Declared before engine_ so that it is destroyed after it: the directory outlives the engine
  // whose services were given its path.
  engine::testing::TempDir dataDir_;
  engine::Engine engine_;
  GeneralGameSettings general_;
  bool withToast_ = false;
  bool withEnemyCar_ = false;
  engine::Log::Subscription events_;
  std::vector<std::string> designs_, progressions_, toasts_, urls_;
  std::vector<double> chances_;  ///< game times of each interstitial chance taken (none is loaded)
  int sceneLoads_ = 0;
};

// The flags are raised beforehand so that finding them false proves start-up cleared them, rather
// than that they were never set.
TEST_F(GameScneManagerTest, StartUpClearsTheAttemptFlagsShowsNextAndSkipAndListsTheCarsUnlockLevels) {
  Constants::levelComplete = Constants::levelEnd = Constants::turnOffNoDrawZone = true;
  Game_scneManager& manager = Load();
  EXPECT_FALSE(Constants::levelComplete);
  EXPECT_FALSE(Constants::levelEnd);
  EXPECT_FALSE(Constants::turnOffNoDrawZone);
  EXPECT_TRUE(Shown(manager.nextLevelButton));
  EXPECT_TRUE(Shown(manager.skipLevelButton));
  EXPECT_TRUE(Shown(manager.skipLevelButton2));
  EXPECT_FALSE(Shown(manager.levelCompletePanel));
  EXPECT_FALSE(Shown(manager.levelFailedPanel));
  EXPECT_EQ(manager.levelsToCheck, (std::vector<int>{1, 3, 5}));
}

// Covers both sides of the single instance: a duplicate within one scene gives way to the first
// manager, while a scene change replaces the first with a new one.
TEST_F(GameScneManagerTest, TheFirstLiveManagerWinsAndEachAttemptHasItsOwn) {
  Game_scneManager& first = Load();
  engine::Object& extra = first.gameObject().scene().CreateObject("Extra");
  extra.AddComponent<Game_scneManager>();
  engine_.RunFrame(kFrame);
  EXPECT_EQ(Game_scneManager::instance.get(), &first);
  EXPECT_EQ(first.gameObject().scene().Find("Extra"), nullptr) << "the copy destroys its whole object";
  // A handle turns false when its target is destroyed, so it can be tested after the load; the
  // plain reference `first` could not be used by then.
  const engine::Handle<Game_scneManager> firstAttempt(first);
  first.loadNextLevel();
  Game_scneManager& next = NextAttempt();
  EXPECT_FALSE(firstAttempt) << "the first attempt's manager went with its scene";
  EXPECT_EQ(Game_scneManager::instance.get(), &next);
}

// Brackets the 0.8 s delay. Including the start-up frames, the first check falls at about 0.73 s
// at most and the second at about 0.88 s at most, but past 0.85 s.
TEST_F(GameScneManagerTest, StaticCarsFindsTheCarsAfterEightTenthsAndHoldsTheEnemyCar) {
  withEnemyCar_ = true;
  Game_scneManager& manager = Load();
  Run(0.7f);
  EXPECT_FALSE(manager.enemyCar);
  Run(0.15f);
  ASSERT_TRUE(manager.car);
  ASSERT_TRUE(manager.enemyCar);
  EXPECT_EQ(manager.enemyCar->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
}

// The second text is the saved balance plus the attempt's coins: 40 + 3 = 43, then 70 + 3 = 73.
// The balance itself stays unchanged until a win commits the coins.
TEST_F(GameScneManagerTest, CoinTextsShowTheSavedBalanceAndTheAttemptsCoinsEveryFrame) {
  PreferenceManager::SetCoinsCount(40);
  Game_scneManager& manager = Load();
  EXPECT_EQ(manager.coinText->text, "40");
  EXPECT_EQ(manager.tempCoinText->text, "40");
  Constants::coinsCollected = 3;
  engine_.RunFrame(kFrame);
  EXPECT_EQ(manager.coinText->text, "40");
  EXPECT_EQ(manager.tempCoinText->text, "43");
  // Bypassing the setters shows that the text follows the stored value each frame instead of
  // relying on a notification from them.
  engine_.services().Get<engine::PrefsStore>().SetInt("CoinsCount", 70);  // written past the game's own setters
  engine_.RunFrame(kFrame);
  EXPECT_EQ(manager.coinText->text, "70");
  EXPECT_EQ(manager.tempCoinText->text, "73");
}

// Balances before the win, what the attempt picked up, and the balances expected afterwards.
struct CommitCase {
  int savedCoins, savedKeys, pickedCoins, pickedKeys;
  int expectCoins, expectKeys;
};
// GoogleTest finds this overload by its name and uses it to print the parameter in readable form
// when a case fails. The other parameter types below have one for the same reason.
void PrintTo(const CommitCase& c, std::ostream* os) { *os << "saved " << c.savedCoins << " coins " << c.savedKeys << " keys, picked " << c.pickedCoins << " coins " << c.pickedKeys << " keys"; }

class WinCommits : public GameScneManagerTest, public ::testing::WithParamInterface<CommitCase> {};

// Coins add up without a cap in these rows, while keys stop at three: 2 + 2 gives 3, and 3 + 1
// stays 3. The win event carries the stored current level, so saving 4 yields "Complete Level4".
TEST_P(WinCommits, AddThePickedUpCoinsAndKeysWithKeysCappedAtThree) {
  const CommitCase& c = GetParam();
  PreferenceManager::SetCoinsCount(c.savedCoins);
  PreferenceManager::SetKeyCount(c.savedKeys);
  PreferenceManager::SetCurrentLevel(4);  // the win step at the flag has already advanced it
  Game_scneManager& manager = Load();
  Constants::coinsCollected = c.pickedCoins;
  Constants::keyCollected = c.pickedKeys;
  manager.LevelCompleteActive();
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), c.expectCoins);
  EXPECT_EQ(PreferenceManager::GetKeyCount(), c.expectKeys);
  EXPECT_EQ(progressions_, std::vector<std::string>{"Complete Level4"});
  EXPECT_EQ(Constants::coinsCollected, c.pickedCoins) << "the next level's load clears them";
  EXPECT_EQ(Constants::TryCount, 1);
  EXPECT_TRUE(Shown(manager.levelCompletePanel));
  EXPECT_TRUE(Shown(manager.screenshot));
  EXPECT_TRUE(Shown(manager.coinDisplay));
  EXPECT_FALSE(Shown(manager.levelFailedPanel));
}

INSTANTIATE_TEST_SUITE_P(Table, WinCommits,
                         ::testing::Values(CommitCase{0, 0, 3, 0, 3, 0},    // three coins picked up
                                           CommitCase{10, 2, 0, 2, 10, 3},  // 2 + 2 keys = 3
                                           CommitCase{5, 3, 1, 1, 6, 3},    // already full
                                           CommitCase{7, 1, 0, 1, 7, 2}));

// The counterpart of the win: the picked-up counts are dropped at once instead of being kept until
// the next load, and the saved balances stay as they were. The attempt still counts as a try,
// which the interstitial pacing depends on.
TEST_F(GameScneManagerTest, ALossCommitsNothingAndClearsThePickedUpCounts) {
  PreferenceManager::SetCoinsCount(20);
  PreferenceManager::SetKeyCount(1);
  Game_scneManager& manager = Load();
  Constants::coinsCollected = 3;
  Constants::keyCollected = 1;
  manager.LevelFailActive();
  EXPECT_EQ(PreferenceManager::GetCoinsCount(), 20);
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 1);
  EXPECT_EQ(Constants::coinsCollected, 0);
  EXPECT_EQ(Constants::keyCollected, 0);
  EXPECT_EQ(Constants::TryCount, 1);
  EXPECT_TRUE(Shown(manager.levelFailedPanel));
  EXPECT_TRUE(Shown(manager.screenshot2));
  EXPECT_FALSE(Shown(manager.coinDisplay));
  EXPECT_TRUE(progressions_.empty()) << "the fail event waits for playerLoseLevel";
}

// The level being played, the saved first-loss value before the failure, and that value after it.
struct FreeHintCase {
  int level, firstTimeLoseBefore, expect;
};
void PrintTo(const FreeHintCase& c, std::ostream* os) { *os << "level " << c.level << ", first loss " << c.firstTimeLoseBefore; }

class FreeHintOnLoss : public GameScneManagerTest, public ::testing::WithParamInterface<FreeHintCase> {};

// The value moves from 0 to 1 on a failure at level 3, stays 0 at level 2, and is left alone once
// it is non-zero, as the row that starts and ends at 2 shows.
TEST_P(FreeHintOnLoss, IsGrantedByTheFirstFailureAboveLevelTwo) {
  PreferenceManager::SetCurrentLevel(GetParam().level);
  PreferenceManager::SetFirstTimeLose(GetParam().firstTimeLoseBefore);
  Load().LevelFailActive();
  EXPECT_EQ(PreferenceManager::GetFirstTimeLose(), GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(Table, FreeHintOnLoss,
                         ::testing::Values(FreeHintCase{3, 0, 1}, FreeHintCase{2, 0, 0}, FreeHintCase{7, 2, 2}));

// LevelFailActive after a win must leave everything alone: the try count stays 1 and the two coins
// are kept. playerLoseLevel still opens the failure panel, sends its event and raises the loss
// counter, so one attempt can report both results.
TEST_F(GameScneManagerTest, ADestructionAfterTheWinIsIgnoredButTheLateLossStillCounts) {
  PreferenceManager::SetCurrentLevel(6);
  Game_scneManager& manager = Load();
  Constants::coinsCollected = 2;
  manager.LevelCompleteActive();
  manager.LevelFailActive();
  EXPECT_FALSE(Shown(manager.levelFailedPanel));
  EXPECT_TRUE(Shown(manager.coinDisplay));
  EXPECT_EQ(Constants::TryCount, 1);
  EXPECT_EQ(Constants::coinsCollected, 2);
  manager.playerLoseLevel();  // it has no such guard
  EXPECT_TRUE(Shown(manager.levelFailedPanel));
  EXPECT_EQ(progressions_, (std::vector<std::string>{"Complete Level6", "Fail Level6"}));
  EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kPlayerLoseTimes, 0), 1);
}

// The saved loss count, the configured limit, and the count after one more loss.
struct LossCounterCase {
  int before, wrapAt, expect;
};
void PrintTo(const LossCounterCase& c, std::ostream* os) { *os << c.before << " losses, wrap at " << c.wrapAt; }

class LossCounter : public GameScneManagerTest, public ::testing::WithParamInterface<LossCounterCase> {};

// The count is raised first and then compared: 2 + 1 reaches 3 and becomes 0. With a limit of 0
// the raised count of 1 is already past it and also becomes 0, so a test for equality alone would
// not do.
TEST_P(LossCounter, CountsUpAndWrapsToZeroAtTheConfiguredCount) {
  general_.showInterstitialAfter_n_lose = GetParam().wrapAt;
  PreferenceManager::SetInt(PreferenceManager::kPlayerLoseTimes, GetParam().before);
  Load().playerLoseLevel();
  // The default of -1 tells a stored zero from a key that was never written.
  EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kPlayerLoseTimes, -1), GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(Table, LossCounter,
                         ::testing::Values(LossCounterCase{0, 3, 1}, LossCounterCase{1, 3, 2}, LossCounterCase{2, 3, 0},
                                           LossCounterCase{0, 0, 0}));

/// One call of the car at its time after the flag or after its destruction starts.
struct CarCall {
  float at;
  // A member pointer lets a table row name the manager method to call, so one loop can replay both
  // the win and the loss sequence.
  void (Game_scneManager::*call)();
};

// One scripted attempt. The calls must be listed in rising time order, because the test walks them
// with a single index and never goes back. All times are in seconds of game time counted from the
// end of Load().
struct TimelineCase {
  const char* name;
  std::vector<CarCall> calls;
  float panelAt;                        ///< when the result panel opens
  bool complete;                        ///< which panel
  float chanceAt;                       ///< when the interstitial chance is taken
  std::vector<std::string> progression;  ///< by the end
};
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.name; }

class ResultTimeline : public GameScneManagerTest, public ::testing::WithParamInterface<TimelineCase> {};

// Plays the scripted calls against game time and records when the panel first shows. If it never
// opens, panelOpened keeps its -1 and the first comparison fails.
TEST_P(ResultTimeline, OpensThePanelAndTakesTheChanceOnTime) {
  const TimelineCase& timeline = GetParam();
  PreferenceManager::SetCurrentLevel(3);
  PreferenceManager::SetMaxLevel(12);  // every result panel takes its chance
  Game_scneManager& manager = Load();
  const engine::Handle<engine::Object> panel = timeline.complete ? manager.levelCompletePanel : manager.levelFailedPanel;
  const double start = engine_.time().time;
  double panelOpened = -1.0;
  std::size_t next = 0;
  // 5.5 s runs well past the last scripted call at 3 s, so a second, late interstitial chance
  // would be caught by the size check below.
  while (engine_.time().time - start < 5.5) {
    const double now = engine_.time().time - start;
    // Makes each call that is due before running the frame. The tiny margin keeps a call from
    // slipping one frame when the summed time lands just under its mark.
    for (; next < timeline.calls.size() && now + 1e-6 >= timeline.calls[next].at; ++next) {
      (manager.*timeline.calls[next].call)();
    }
    // Checked straight after the calls, so a panel opened by a call gets that call's time. One
    // opened during a frame is noticed on the next pass, which the tolerance covers.
    if (panelOpened < 0.0 && Shown(panel)) panelOpened = now;
    engine_.RunFrame(kFrame);
  }
  EXPECT_NEAR(panelOpened, timeline.panelAt, kFrame * 1.5);
  // Stops the test here if the count is wrong, because the next line reads the first element.
  ASSERT_EQ(chances_.size(), 1u);
  EXPECT_NEAR(chances_[0] - start, timeline.chanceAt, kFrame * 1.5);
  EXPECT_EQ(progressions_, timeline.progression);
}

// In both rows the panel opens with the call at 1.5 s and the chance follows half a second later,
// at 2.0 s. The win reports its progression with the panel, and playerWinLevel adds no second
// event. The loss reports nothing until playerLoseLevel at 3.0 s.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultTimeline,
    ::testing::Values(TimelineCase{"win",
                                   {{1.5f, &Game_scneManager::LevelCompleteActive}, {2.0f, &Game_scneManager::playerWinLevel}},
                                   1.5f,
                                   true,
                                   2.0f,
                                   {"Complete Level3"}},
                      TimelineCase{"lose",
                                   {{1.5f, &Game_scneManager::LevelFailActive}, {3.0f, &Game_scneManager::playerLoseLevel}},
                                   1.5f,
                                   false,
                                   2.0f,
                                   {"Fail Level3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// `results` and `chances` run in parallel, one character per attempt, so both strings must have
// the same length.
struct PacingCase {
  const char* name;
  int openLevels;
  const char* adsSwitch;  ///< Constants::showAllAds
  const char* results;    ///< one attempt per letter: W won, L lost
  const char* chances;    ///< per attempt: x when the interstitial chance is taken
  int tryCountAfter;
};
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class InterstitialPacing : public GameScneManagerTest, public ::testing::WithParamInterface<PacingCase> {};

// Plays a series of attempts in one run, reloading the scene between them. The open level count
// stays fixed, because LevelCompleteActive does not advance it, so the rows isolate the effect of
// the try count.
TEST_P(InterstitialPacing, FollowsTheOpenLevelsAcrossSceneLoads) {
  const PacingCase& pacing = GetParam();
  PreferenceManager::SetMaxLevel(pacing.openLevels);
  Constants::showAllAds = pacing.adsSwitch;
  Game_scneManager* manager = &Load();
  std::string taken;
  for (const char* result = pacing.results; *result; ++result) {
    const std::size_t before = chances_.size();
    if (*result == 'W') {
      manager->LevelCompleteActive();
    } else {
      manager->LevelFailActive();
    }
    // Slightly longer than the half second between the result panel and its chance, so the outcome
    // is settled before the scene is replaced.
    Run(0.6f);
    taken += chances_.size() > before ? 'x' : '-';
    manager->loadNextLevel();  // a fresh attempt: the try count lives on in the run-time state
    manager = &NextAttempt();
  }
  EXPECT_EQ(taken, pacing.chances);
  EXPECT_EQ(Constants::TryCount, pacing.tryCountAfter);
}

// With one or two open levels no chance comes and the count just grows. From three to ten, each
// second attempt takes one and resets the count: five wins at three open levels count 1, 2 to 0,
// 1, 2 to 0, 1, giving "-x-x-" and a final 1. From eleven on every attempt takes one and the count
// is not reset. With the switch at "0" attempts are still counted but take no chance.
INSTANTIATE_TEST_SUITE_P(Table, InterstitialPacing,
                         ::testing::Values(PacingCase{"OneOpenLevel", 1, "1", "WLWL", "----", 4},
                                           PacingCase{"TwoOpenLevels", 2, "1", "LLLL", "----", 4},
                                           PacingCase{"ThreeOpenLevels", 3, "1", "WWWWW", "-x-x-", 1},
                                           PacingCase{"FiveOpenLevels", 5, "1", "WLWL", "-x-x", 0},
                                           PacingCase{"TenOpenLevels", 10, "1", "LLL", "-x-", 1},
                                           PacingCase{"ElevenOpenLevels", 11, "1", "WLW", "xxx", 3},
                                           PacingCase{"TwelveOpenLevels", 12, "1", "WWLW", "xxxx", 4},
                                           PacingCase{"AdsSwitchedOffRemotely", 12, "0", "WLWL", "----", 4},
                                           PacingCase{"AdsSwitchedOffBelowEleven", 5, "0", "WLWL", "----", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The open levels and try count before the replay button is pressed, whether a chance is expected,
// and the try count afterwards.
struct ReplayCase {
  const char* name;
  int openLevels, tryCountBefore;
  bool chance;
  int tryCountAfter;
};
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class InLevelReplay : public GameScneManagerTest, public ::testing::WithParamInterface<ReplayCase> {};

// Replaying from inside a level follows its own rule: the switch is set to "0", yet chances are
// still taken.
TEST_P(InLevelReplay, TakesItsChanceWhateverTheAdsSwitchAndReloadsTheSameLevel) {
  const ReplayCase& replay = GetParam();
  Constants::showAllAds = "0";
  PreferenceManager::SetMaxLevel(replay.openLevels);
  PreferenceManager::SetCurrentLevel(4);
  Game_scneManager& manager = Load();
  Constants::TryCount = replay.tryCountBefore;
  Constants::coinsCollected = 2;
  engine::LogCapture log;
  manager.replayLevelinGame();
  // Checked without running a frame, so the chance must be taken inside the call itself, not after
  // the half-second delay of the result panels.
  EXPECT_EQ(!chances_.empty(), replay.chance);
  EXPECT_EQ(Constants::TryCount, replay.tryCountAfter);
  // The logged number is the raised count before any reset: starting from 1 it logs 2, even where
  // the count then ends at 0.
  EXPECT_TRUE(log.Contains("TryCount replayIngame: " + std::to_string(replay.tryCountBefore + 1)));
  EXPECT_EQ(Constants::coinsCollected, 0);
  const int loadsBefore = sceneLoads_;
  NextAttempt();
  EXPECT_EQ(sceneLoads_, loadsBefore + 1);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 4);
}

// The press adds one try. At five or twelve open levels a count of 2 takes the chance and returns
// to 0, while a first try ends at 1 without one. Twelve open levels therefore do not give a chance
// on every press, unlike at the result panels. With two open levels the count passes from 5 to 6
// and nothing is taken.
INSTANTIATE_TEST_SUITE_P(Table, InLevelReplay,
                         ::testing::Values(ReplayCase{"SecondTryAtFiveOpen", 5, 1, true, 0},
                                           ReplayCase{"FirstTryAtFiveOpen", 5, 0, false, 1},
                                           ReplayCase{"TwoOpenLevelsNever", 2, 5, false, 6},
                                           ReplayCase{"TwelveOpenKeepsTheTryRule", 12, 0, false, 1},
                                           ReplayCase{"SecondTryAtTwelveOpen", 12, 1, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// What one button press must do: the event it sends, its change to the try count, and whether it
// drops the picked-up items and reloads the scene.
struct NavigationCase {
  const char* name;
  void (Game_scneManager::*press)();
  const char* designEvent;
  int tryCountChange;
  bool clearsPickedUp;
  bool reloads;
};
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

class Navigation : public GameScneManagerTest, public ::testing::WithParamInterface<NavigationCase> {};

// Each press must bring time back to 1 from a paused 0, or the following level would start frozen.
// The counters are checked before any frame runs, so the press itself has to clear them.
TEST_P(Navigation, SendsItsEventRestoresTimeAndLoadsTheGameSceneAsItsRowSays) {
  const NavigationCase& row = GetParam();
  PreferenceManager::SetCurrentLevel(4);
  Game_scneManager& manager = Load();
  Constants::coinsCollected = 3;
  Constants::keyCollected = 1;
  Constants::TryCount = 1;
  engine_.time().timeScale = 0.0f;  // pressed while paused
  (manager.*row.press)();
  EXPECT_EQ(designs_, std::vector<std::string>{row.designEvent});
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(Constants::TryCount, 1 + row.tryCountChange);
  EXPECT_EQ(Constants::coinsCollected == 0 && Constants::keyCollected == 0, row.clearsPickedUp);
  const int loadsBefore = sceneLoads_;
  // Runs the frames in which a pending load would happen. For the home button this shows that none
  // was requested, as the manager stays in place.
  NextAttempt();
  EXPECT_EQ(sceneLoads_ - loadsBefore, row.reloads ? 1 : 0);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Navigation,
    ::testing::Values(
        NavigationCase{"NextLevel", &Game_scneManager::loadNextLevel, "Game:NextLevel:BtnPressed", 0, true, true},
        NavigationCase{"InLevelReplay", &Game_scneManager::replayLevelinGame, "Game:Replay:BtnPressed", 1, true, true},
        NavigationCase{"RestartAfterFailure", &Game_scneManager::restartLevelatEnd, "Game:LevelFailedReplay:BtnPressed",
                       1, true, true},
        NavigationCase{"Home", &Game_scneManager::ClickonHomeBtn, "Game:HomeBtnPressed", 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Four presses give three design events and two addresses: the level list opens no page, and
// RateUs opens one without sending an event.
TEST_F(GameScneManagerTest, TheLevelListAndMoreGamesSendTheirEventsAndTheStoreLinksOpen) {
  Game_scneManager& manager = Load();
  auto& app = engine_.services().Get<engine::Application>();
  app.AllowUrl(general_.moreGamesLink);
  app.AllowUrl(std::string(kStorePage) + "com.example.inkroad");
  manager.show_levelList();
  manager.close_levelList();
  manager.clickOnMoreGames();
  manager.RateUs();
  EXPECT_EQ(designs_, (std::vector<std::string>{"Game:WinPanel:LevelListOpened", "Game:WinPanel:LevelListClosed",
                                                "Game:Settings:MoreGamesPressed"}));
  EXPECT_EQ(urls_, (std::vector<std::string>{general_.moreGamesLink, "https://store.example/details?id=com.example.inkroad"}));
}

// The button press is reported before it is known whether an ad exists, so its event is expected
// even here. With no ad the level, the open levels and the scene must all stay put; the extra
// frames would reveal a pending reload.
TEST_F(GameScneManagerTest, SkipWithoutAnAdShowsTheFallbackToastAndChangesNothing) {
  withToast_ = true;
  PreferenceManager::SetCurrentLevel(7);
  PreferenceManager::SetMaxLevel(20);
  Game_scneManager& manager = Load();
  engine::LogCapture log;
  manager.skipCurentLevel_btn();
  EXPECT_EQ(designs_, std::vector<std::string>{"Game:SkipLevel:BtnPressed"});
  EXPECT_EQ(toasts_, std::vector<std::string>{"Network not available"});
  EXPECT_TRUE(log.Contains("No Ads Found For Skip Reward!"));
  const int loadsBefore = sceneLoads_;
  NextAttempt();
  EXPECT_EQ(sceneLoads_, loadsBefore);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 7);
  EXPECT_EQ(PreferenceManager::GetMaxLevel(), 20);
}

// Calls the reward step directly, without an ad. The next level comes from the highest one
// reached, not the one being played: with 7 current and 20 open, both become 21 rather than the
// current level becoming 8. The try count returns to zero, so a skip also restarts the
// interstitial pacing.
TEST_F(GameScneManagerTest, TheSkipRewardWhileReplayingAnOldLevelPlaysTheLevelAfterTheHighestReached) {
  PreferenceManager::SetCurrentLevel(7);
  PreferenceManager::SetMaxLevel(20);
  Game_scneManager& manager = Load();
  Constants::TryCount = 1;
  Constants::coinsCollected = 4;
  engine_.time().timeScale = 0.0f;
  manager.SkipCurrentLevel();
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 21);
  EXPECT_EQ(PreferenceManager::GetMaxLevel(), 21);
  EXPECT_EQ(Constants::TryCount, 0);
  EXPECT_EQ(Constants::coinsCollected, 0);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(designs_, std::vector<std::string>{"Game:SkipLevel:RewardGiven"});
  const int loadsBefore = sceneLoads_;
  NextAttempt();
  EXPECT_EQ(sceneLoads_, loadsBefore + 1);
}

struct PauseCase {
  const char* name;
  float resumeAt;  ///< seconds after the pause press; negative: no resume
  float scaleAfter;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseAndResume : public GameScneManagerTest, public ::testing::WithParamInterface<PauseCase> {};

// The freeze is delayed, so a resume can arrive before it. That resume has to cancel the pending
// freeze; otherwise the game would stop a moment after the player had resumed.
TEST_P(PauseAndResume, FreezesATenthAfterThePressUnlessAResumeComesFirst) {
  Game_scneManager& manager = Load();
  manager.click_pauseBtn();
  EXPECT_EQ(designs_, std::vector<std::string>{"Game:PausePressed"});
  EXPECT_EQ(timeScale(), 1.0f) << "the freeze waits a tenth of a second";
  if (GetParam().resumeAt >= 0.0f) {
    Run(GetParam().resumeAt);
    manager.resume_Game();
  }
  // Long enough for a freeze still pending to strike, so the final scale shows whether it was
  // really cancelled.
  Run(0.3f);
  EXPECT_EQ(timeScale(), GetParam().scaleAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, PauseAndResume,
                         ::testing::Values(PauseCase{"NoResume", -1.0f, 0.0f},
                                           PauseCase{"ResumeAtOnce", 0.0f, 1.0f},
                                           PauseCase{"ResumeInsideTheTenth", 0.05f, 1.0f},
                                           PauseCase{"ResumeAfterTheFreeze", 0.2f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving for home 0.05 s after the pause press must also cancel the freeze due at 0.1 s, not just
// set the time scale back once.
TEST_F(GameScneManagerTest, HomeInsideThePauseWindowAlsoWins) {
  Game_scneManager& manager = Load();
  manager.click_pauseBtn();
  Run(0.05f);
  manager.ClickonHomeBtn();
  Run(0.3f);
  EXPECT_EQ(timeScale(), 1.0f);
}

// `owned` holds car indexes, not levels. The toast count is for all cars together.
struct CarAlertCase {
  const char* name;
  std::vector<int> unlockLevels;  ///< of cars 0, 1, 2
  std::vector<int> owned;
  int toasts;        ///< at level 4
  bool shopHand;
};

class CarUnlockAlertTest : public GameScneManagerTest, public ::testing::WithParamInterface<CarAlertCase> {};

// The alert runs during start-up, so the unlock levels, owned cars and current level must all be
// in place before Load(). The hint object is shown exactly when the shop hand is not.
TEST_P(CarUnlockAlertTest, EveryLockedCarOpeningAtThisLevelHasItsToastAndOnlyCarOneRaisesTheShopHand) {
  withToast_ = true;
  general_.shopCarsList.resize(3);
  for (std::size_t i = 0; i < 3; ++i) general_.shopCarsList[i].levelNumberToOpen = GetParam().unlockLevels[i];
  for (int car : GetParam().owned) PreferenceManager::SetUnlockStatusCar(car);
  PreferenceManager::SetCurrentLevel(4);
  Game_scneManager& manager = Load();
  EXPECT_EQ(toasts_, std::vector<std::string>(GetParam().toasts, "New Car Available In Shop"));
  EXPECT_EQ(Shown(manager.shopTutorial), GetParam().shopHand);
  EXPECT_EQ(Shown(manager.hintCompleteObject), !GetParam().shopHand);
}

// At level 4, cars 0 and 2 raise two toasts but no hand, because car 1 opens at 9. In the owned
// row all three open at 4, yet car 1 is already unlocked, so two toasts remain and again no hand.
// The last row has no car at 4, so neither appears.
INSTANTIATE_TEST_SUITE_P(
    Cars, CarUnlockAlertTest,
    ::testing::Values(CarAlertCase{"TwoLockedAtOneLevel", {4, 4, 9}, {}, 2, true},
                      CarAlertCase{"CarsZeroAndTwo", {4, 9, 4}, {}, 2, false},
                      CarAlertCase{"OwnedCarsStayQuiet", {4, 4, 4}, {1}, 2, false},
                      CarAlertCase{"NoneAtThisLevel", {1, 3, 5}, {}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
