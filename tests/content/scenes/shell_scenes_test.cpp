// The app shell's scenes as a player meets them: the splash of a first run, the main menu with its
// level list, links and settings, and the settings panel of the game screen.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/inkroad_game.h"
#include "content/scenes/scenes.h"
#include "engine/base/log.h"
#include "engine/headless/engine_setup.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "game/state/preference_manager.h"
#include "tests/support/temp_dir.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Strings = std::vector<std::string>;

// Holds a whole game on a headless engine with its own temporary data directory. Tests press
// buttons and keys by name, let frames run, and then look at the active scene, the saved
// preferences and the log events gathered so far.
class ShellScenesTest : public ::testing::Test {
 protected:
  // The log listener is attached here, before a test can load a scene, so events_ also holds what
  // the first scene logs while it loads.
  ShellScenesTest() {
    engine::EngineSetup setup;
    setup.dataDir = dataDir_.path();
    setup.size = {540, 1110};
    engine::InstallEngine(engine_, setup);
    trace_ = engine::Log::Listen([this](const nlohmann::json& event) { events_.push_back(event); });
  }

  // Preferences a scene should find at its start must be saved before this call, since it loads
  // the scene and runs about six frames.
  void Start(const char* scene) {
    engine::LoadFirstScene(engine_, game_.BuildList(), scene);
    Run(0.1f);
  }
  // The small tolerance absorbs rounding in the summed frame times. Six frames add up to about
  // 0.1, and without it a sum a hair below 0.1 would cost Run(0.1f) a seventh frame. Run(kFrame)
  // is exactly one frame.
  void Run(float seconds) {
    for (float run = 0.0f; run < seconds - 1e-4f; run += kFrame) engine_.RunFrame(kFrame);
  }
  std::string SceneName() { return engine_.scenes().activeScene()->name(); }
  bool CanTap(const std::string& name) { return engine::FindActiveButton(engine_.world(), name) != nullptr; }
  // A failed ASSERT leaves only this helper, not the calling test, but it does keep the null
  // button from being pressed. The frame run afterwards lets the press take effect before the test
  // looks.
  void Tap(const std::string& name) {
    engine::Button* button = engine::FindActiveButton(engine_.world(), name);
    ASSERT_NE(button, nullptr) << name << " is not there to tap";
    button->Press();
    Run(kFrame);
  }
  // The injected key is seen by the frame that follows, so a test can check its effect as soon as
  // this returns.
  void Key(const std::string& name) {
    engine_.services().Get<engine::Input>().InjectKeyPress(name);
    Run(kFrame);
  }
  // Returns the values in the order they were logged, one for each event whose "ev" matches. The
  // field must be there and hold a string, as the json conversion throws on another type.
  Strings Fields(const std::string& ev, const std::string& field) {
    Strings texts;
    for (const auto& event : events_) {
      if (event["ev"] == ev) texts.push_back(event[field].get<std::string>());
    }
    return texts;
  }

  // Members are destroyed in reverse order: the subscription goes before the events_ its callback
  // fills, and the engine goes before the directory it keeps its data in.
  engine::testing::TempDir dataDir_;
  engine::Engine engine_;
  InkroadGame game_{INKROAD_CONTENT_DIR};
  std::vector<nlohmann::json> events_;
  engine::Log::Subscription trace_;
};

// The fresh data directory is what makes this a first run. The tap itself runs one frame, so the
// checks fall about 0.92 s and 1.12 s after agreeing, on either side of the one second wait.
TEST_F(ShellScenesTest, AFirstRunAgreesToThePrivacyNoticeAndLandsInLevelOneASecondLater) {
  Start(kSplashScene);
  EXPECT_TRUE(CanTap("PrivacyPolicyButton"));
  Tap("PrivacyAgreeButton");
  EXPECT_EQ(PreferenceManager::GetPrivacyPolicyStatus(), 1);
  EXPECT_FALSE(CanTap("PrivacyAgreeButton"));
  Run(0.9f);
  EXPECT_EQ(SceneName(), kSplashScene);
  Run(0.2f);
  EXPECT_EQ(SceneName(), kGameScene);
  // Comparing the whole list also proves that the level was reported once and not again.
  EXPECT_EQ(Fields("progression", "level"), (Strings{"Level1"}));
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(0), 1);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusLine(0), 1);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusPage(0), 1);
}

// With 7 saved as the open levels, LevelButton7 can be tapped, while LevelButton8 is found in the
// scene but cannot. Finding no LevelButton101 fixes the upper end of the list.
TEST_F(ShellScenesTest, TheMenuListsAHundredLevelsOpensThoseReachedAndStartsTheOnePressed) {
  PreferenceManager::SetInt(PreferenceManager::kOpenLevels, 7);
  Start(kMainMenuScene);
  EXPECT_FALSE(CanTap("LevelButton1")) << "the level panel opens with play";
  Tap("PlayButton");
  for (int n = 1; n <= 100; ++n) {
    const std::string name = "LevelButton" + std::to_string(n);
    EXPECT_NE(engine_.scenes().activeScene()->Find(name), nullptr) << name;
    EXPECT_EQ(CanTap(name), n <= 7) << name;
  }
  EXPECT_EQ(engine_.scenes().activeScene()->Find("LevelButton101"), nullptr);
  Tap("LevelButton3");
  Run(0.1f);
  EXPECT_EQ(SceneName(), kGameScene);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 3);
  EXPECT_EQ(Fields("progression", "level"), (Strings{"Level3"}));
}

// Four links on the menu and two in its settings must log six url events in all. The settings
// buttons can be tapped only once SettingsButton has opened their panel.
TEST_F(ShellScenesTest, EveryLinkOfTheMenuAndItsSettingsOpensItsAddress) {
  Start(kMainMenuScene);
  const Strings links = {"RateUsButton", "MoreGamesButton", "InstagramButton", "FacebookButton"};
  for (const std::string& link : links) Tap(link);
  Tap("SettingsButton");
  Tap("PrivacyLinkButton");
  Tap("RateButton");
  const Strings opened = Fields("url", "url");
  EXPECT_EQ(opened.size(), links.size() + 2) << "an address the game does not allow is refused";
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(ShellScenesTest, TheGameScreensSoundSwitchMutesEverySoundFromThenOn) {
  PreferenceManager::SetPrivacyPolicyStatus();
  Start(kGameScene);
  Tap("SettingsButton");
  Tap("SoundButton");
  EXPECT_EQ(PreferenceManager::GetMusicStatus(), 0);
  // Marks the end of the log after the switch was pressed, so that sounds from before the mute are
  // left out of the check.
  const std::size_t before = events_.size();
  Tap("SettingsCloseButton");
  Tap("PauseButton");
  Tap("PauseHomeButton");
  Run(0.2f);
  EXPECT_EQ(SceneName(), kMainMenuScene);
  int sounds = 0;
  for (std::size_t i = before; i < events_.size(); ++i) {
    if (events_[i]["ev"] != "sound") continue;
    ++sounds;
    EXPECT_TRUE(events_[i]["muted"]) << events_[i].dump();
  }
  // Muted sounds are still logged, with their flag set. Without this count the loop above would
  // also pass if no sound had been played at all.
  EXPECT_GT(sounds, 0);
}

// The YES button cannot be tapped until QuitButton has been pressed, and pressing that alone must
// not request the quit.
TEST_F(ShellScenesTest, QuitFromTheMenuIsAskedFirstThenReportsItselfAndEndsTheRun) {
  Start(kMainMenuScene);
  EXPECT_FALSE(CanTap("QuitYesButton"));
  Tap("QuitButton");
  EXPECT_FALSE(engine_.services().Get<engine::Application>().quitRequested()) << "only asked so far";
  Tap("QuitYesButton");
  EXPECT_EQ(Fields("design", "id").back(), "Menu:ApplicationQuit");
  EXPECT_TRUE(engine_.services().Get<engine::Application>().quitRequested());
}

TEST_F(ShellScenesTest, EscOnTheBareMenuAsksBeforeQuittingAndEscAgainOrNoGoesBack) {
  Start(kMainMenuScene);
  // Both ways back run in the same scene, so the first has to restore the bare menu fully or the
  // second round fails at its own Esc.
  const auto goBack = std::vector<std::pair<const char*, std::function<void()>>>{
      {"Esc again", [this] { Key("escape"); }}, {"NO", [this] { Tap("QuitNoButton"); }}};
  for (const auto& [name, back] : goBack) {
    SCOPED_TRACE(name);
    Key("escape");
    EXPECT_TRUE(CanTap("QuitYesButton"));
    back();
    EXPECT_FALSE(CanTap("QuitYesButton"));
    EXPECT_TRUE(CanTap("PlayButton"));
  }
  EXPECT_FALSE(engine_.services().Get<engine::Application>().quitRequested());
  // The panel is opened once more after two refusals, which shows that going back leaves the
  // question ready to be asked again.
  Key("escape");
  Key("return");
  EXPECT_TRUE(engine_.services().Get<engine::Application>().quitRequested()) << "Enter answers YES";
}

TEST_F(ShellScenesTest, EscWithAMenuPanelOpenClosesThatPanelWithoutAskingToQuit) {
  Start(kMainMenuScene);
  const std::vector<std::pair<std::string, std::string>> panels = {{"PlayButton", "LevelPanelCloseButton"},
                                                                   {"SettingsButton", "SettingsCloseButton"}};
  for (const auto& [opener, closer] : panels) {
    SCOPED_TRACE(opener);
    Tap(opener);
    // Proves the panel is open before Esc is sent; otherwise finding its close button gone
    // afterwards would mean nothing.
    ASSERT_TRUE(CanTap(closer));
    Key("escape");
    EXPECT_FALSE(CanTap(closer)) << "the panel closed";
    EXPECT_FALSE(CanTap("QuitYesButton"));
  }
}

}  // namespace
}  // namespace game::content
