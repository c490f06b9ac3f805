/*
 * Sends game events through the static calls of Constant and compares the results with exact
 * lists, both the log lines and the records in analytics.jsonl. The table cases call Constant
 * directly, while the level cases load a scene with a LevelGeneration and let it report its own
 * starts and wins. Those cases watch two routes, a trace listener and the file, and expect the
 * same list from both. A frame has to run before the file is read, and the saved level numbers
 * have to be set before the scene loads.
 */
#include "game/services/constant.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/ui/text.h"
#include "game/flow/level_generation.h"
#include "game/state/game_settings.h"
#include "game/state/preference_manager.h"
#include "tests/game/services/services_engine.h"

namespace game {
namespace {

using nlohmann::json;

// One row of the table. The call is wrapped in a closure so that operations with different
// parameters fit one list, and both result lists are compared whole, so an extra line fails just
// as a lacking one does.
struct OperationCase {
  const char* operation;
  std::function<void()> send;
  std::vector<json> fileLines;        ///< what lands in analytics.jsonl, in order
  std::vector<std::string> logLines;  ///< the diagnostic lines written while sending
  // GoogleTest finds this friend by argument lookup and prints the label instead of the raw bytes
  // of the struct.
  friend void PrintTo(const OperationCase& operationCase, std::ostream* out) { *out << operationCase.operation; }
};

// GoogleTest builds a new fixture for each case, so every row starts with its own engine and an
// empty analytics file.
class ConstantOperations : public ::testing::TestWithParam<OperationCase> {
 protected:
  testing::ServicesEngine services_;
};

TEST_P(ConstantOperations, WriteTheirEventsAndLogLines) {
  const OperationCase& operation = GetParam();
  {
    // The inner block limits the capture to send() itself, so whatever the engine logs while
    // running the frame below does not count. A row with no log lines therefore demands silence
    // from the call.
    engine::LogCapture log;
    operation.send();
    EXPECT_EQ(log.lines(), operation.logLines) << operation.operation;
  }
  services_.RunFrames(1);  // lines reach the file at the end of the frame
  EXPECT_EQ(services_.AnalyticsLines(), operation.fileLines) << operation.operation;
}

json Design(const char* id) { return {{"event", "design"}, {"id", id}}; }
// The outer list becomes a JSON object because its elements are pairs that start with a string.
// The inner list holds two plain strings, so it becomes an array such as ["Game", "Level7"].
json Progression(const char* status, const char* level) {
  return {{"event", "progression"}, {"status", status}, {"parts", {"Game", level}}};
}
// The amounts in the table, such as 2.5 and 300, are exact in binary, so they still compare equal
// after being written as text and parsed again.
json Resource(const char* flow, float amount, const char* itemType, const char* itemId) {
  return {{"event", "resource"}, {"flow", flow},         {"currency", "Coins"},
          {"amount", amount},    {"itemType", itemType}, {"itemId", itemId}};
}

// DesignEvent and LogEvent must write a custom record first and the design record second, without
// logging, whereas LogDesignEvent writes one record and logs it. Logged amounts drop needless
// zeros: 10.0f appears as 10, but 2.5f stays 2.5. An Undefined flow is logged yet leaves no
// record. In the short overload true means Source and false means Sink. Cases are named by index
// because the labels contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Table, ConstantOperations,
    ::testing::Values(
        OperationCase{"LogDesignEvent", [] { Constant::LogDesignEvent("Game:HomeBtnPressed"); },
                      {Design("Game:HomeBtnPressed")}, {"event Is:: Game:HomeBtnPressed"}},
        OperationCase{"DesignEvent",
                      [] { Constant::DesignEvent("Menu:PlayButtonPressed"); },
                      {{{"event", "custom"}, {"name", "Menu:PlayButtonPressed"}}, Design("Menu:PlayButtonPressed")},
                      {}},
        OperationCase{"LogEvent",
                      [] { Constant::LogEvent("Game:Reward:X2CoinsGiven"); },
                      {{{"event", "custom"}, {"name", "Game:Reward:X2CoinsGiven"}}, Design("Game:Reward:X2CoinsGiven")},
                      {}},
        OperationCase{"LogResourceEvent Source",
                      [] { Constant::LogResourceEvent(GAResourceFlowType::Source, "Coins", 10.0f, "Reward", "x2"); },
                      {Resource("Source", 10.0f, "Reward", "x2")},
                      {"resource:: Source::Coins:10:Reward:x2"}},
        OperationCase{"LogResourceEvent Sink with a fraction",
                      [] { Constant::LogResourceEvent(GAResourceFlowType::Sink, "Coins", 2.5f, "Shop", "car3"); },
                      {Resource("Sink", 2.5f, "Shop", "car3")},
                      {"resource:: Sink::Coins:2.5:Shop:car3"}},
        OperationCase{"LogResourceEvent Undefined is logged only",
                      [] { Constant::LogResourceEvent(GAResourceFlowType::Undefined, "Coins", 1.0f, "Shop", "x"); },
                      {},
                      {"resource:: Undefined::Coins:1:Shop:x"}},
        OperationCase{"coin gain", [] { Constant::LogResourceEvent(true, 50.0f, "DailyReward"); },
                      {Resource("Source", 50.0f, "DailyReward", "")}, {}},
        OperationCase{"coin spending", [] { Constant::LogResourceEvent(false, 300.0f, "CarShop"); },
                      {Resource("Sink", 300.0f, "CarShop", "")}, {}},
        OperationCase{"level started", [] { Constant::MissionOrLevelStartedEventLog("Game", 7); },
                      {Progression("Start", "Level7")}, {}},
        OperationCase{"level failed", [] { Constant::MissionOrLevelFailEventLog("Game", 120); },
                      {Progression("Fail", "Level120")}, {}},
        OperationCase{"level completed", [] { Constant::MissionOrLevelCompletedEventLog("Game", 1); },
                      {Progression("Complete", "Level1")}, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Two calls but one expected line: the design event logs its text whether or not a service is
// there, and the level start adds nothing, not even a notice that the service is absent.
TEST(ConstantWithoutAnalytics, DropsEventsButStillLogs) {
  engine::Engine bare;  // no analytics service registered
  engine::LogCapture log;
  Constant::LogDesignEvent("Game:PausePressed");
  Constant::MissionOrLevelStartedEventLog("Game", 3);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"event Is:: Game:PausePressed"});
}

/// A game scene with the level loader on a short list of levels and one car.
class LevelProgression : public ::testing::Test {
 protected:
  LevelProgression() {
    // Eight entries are enough for the saved levels used below, the highest being 7, and for the
    // step from 5 to 6 after a win.
    for (int n = 1; n <= 8; ++n) {
      levels_.game_levels.push_back({"level " + std::to_string(n), engine::Prefab("level", [](engine::Object& root) {
                                       root.CreateChild("StartPoint");
                                       root.CreateChild("Hint").SetActive(false);
                                     })});
    }
    general_.MaxLevel = 100;
    general_.shopCarsList.push_back({engine::Prefab("car", {}), "car", 1, 0, false});
    // Flattens each progression event to text such as "Start Level5", the same form
    // ProgressionInFile() builds, so one expected list serves both.
    trace_ = engine::Log::Listen([this](const json& event) {
      if (event["ev"] == "progression") progression_.push_back(event["status"].get<std::string>() + " " +
                                                               event["level"].get<std::string>());
    });
  }

  // The loader's settings and label are assigned while the scene is being built, before its first
  // frame. The instance is dereferenced unchecked, so it must be set by the time that frame has
  // run.
  LevelGeneration& LoadGameScene() {
    services_.Load([this](engine::Scene& scene) {
      auto& loader = scene.CreateObject("LevelGeneration").AddComponent<LevelGeneration>();
      loader.gameLevelSettings = &levels_;
      loader.m__gameSettings = &general_;
      loader.levletextmainview = &scene.CreateObject("LevelLabel").AddComponent<engine::Text>();
    });
    services_.RunFrames(1);
    return *LevelGeneration::instance;
  }

  /// The progression lines of analytics.jsonl as "Status LevelN".
  std::vector<std::string> ProgressionInFile() const {
    std::vector<std::string> lines;
    for (const json& line : services_.AnalyticsLines()) {
      // parts holds the pair ["Game", "LevelN"], so index 1 picks the level.
      if (line["event"] == "progression") lines.push_back(line["status"].get<std::string>() + " " +
                                                          line["parts"][1].get<std::string>());
    }
    return lines;
  }

  // The loader keeps pointers to these two settings objects, so they are declared before services_
  // and are destroyed after the engine. trace_ comes after services_ and so goes first.
  GameLevelSettings levels_;
  GeneralGameSettings general_;
  testing::ServicesEngine services_;
  engine::Log::Subscription trace_;
  std::vector<std::string> progression_;  ///< the trace's progression events
};

// The load reports Start Level5. winlevelUpdateValues() reports Complete Level5 and moves the
// saved level on to 6, so the panel's call, which reads that level again, reports Complete Level6.
TEST_F(LevelProgression, WinningLevelFiveReportsItsStartAndTwoCompletions) {
  PreferenceManager::SetCurrentLevel(5);
  PreferenceManager::SetLevelNumber(5);
  LevelGeneration& loader = LoadGameScene();
  loader.winlevelUpdateValues();  // the car touches the win flag
  // What the level-complete panel sends when it opens: the saved level, already advanced.
  Constant::MissionOrLevelCompletedEventLog("Game", PreferenceManager::GetCurrentLevel());
  services_.RunFrames(1);
  const std::vector<std::string> expected = {"Start Level5", "Complete Level5", "Complete Level6"};
  EXPECT_EQ(progression_, expected);
  EXPECT_EQ(ProgressionInFile(), expected);
}

struct ShownNumberCase {
  int savedLevelNumber;
  int currentLevel;
  const char* startLevel;
  friend void PrintTo(const ShownNumberCase& shown, std::ostream* out) {
    *out << "LevelNumber " << shown.savedLevelNumber << ", current level " << shown.currentLevel;
  }
};

// LevelProgression is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StartEventNumber : public LevelProgression, public ::testing::WithParamInterface<ShownNumberCase> {};

TEST_P(StartEventNumber, IsTheShownNumberPastOneHundredAndOne) {
  const ShownNumberCase& shown = GetParam();
  PreferenceManager::SetLevelNumber(shown.savedLevelNumber);
  PreferenceManager::SetCurrentLevel(shown.currentLevel);
  // Both preferences must be saved by now, because the start event is sent during this load.
  LoadGameScene();
  services_.RunFrames(1);
  const std::vector<std::string> expected = {std::string("Start ") + shown.startLevel};
  EXPECT_EQ(progression_, expected);
  EXPECT_EQ(ProgressionInFile(), expected);
}

// The rows sit on both sides of the limit. A saved number of 102 reports 102 - 1, so Level101, and
// 103 reports Level102, with the current level ignored. At 101 and below the current level is
// reported instead, so 101 with current level 7 gives Level7.
INSTANTIATE_TEST_SUITE_P(Table, StartEventNumber,
                         ::testing::Values(ShownNumberCase{102, 7, "Level101"}, ShownNumberCase{101, 7, "Level7"},
                                           ShownNumberCase{103, 2, "Level102"}, ShownNumberCase{1, 1, "Level1"}),
                         [](const auto& info) { return "LevelNumber" + std::to_string(info.param.savedLevelNumber); });

}  // namespace
}  // namespace game
