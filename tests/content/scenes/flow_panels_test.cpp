/*
 * Drives the buttons, panels and keys of the game scene and checks what shows, what the time scale
 * does and which scene gets loaded. The class starts the scene in its constructor, so a test body
 * begins with level 1 already running. Panels are opened through the manager or by a tap or key,
 * and the results are read back by object name and from the fixture's count of scene loads. A load
 * replaces the scene and its manager, so references taken before one must not be used after it.
 */
#include "content/scenes/flow_panels.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/ui_parts.h"
#include "game/elements/key_holder.h"
#include "game/flow/stuck_car_pulse.h"
#include "game/vehicles/car_controller_db.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

using testing::kFrame;

class FlowPanelsTest : public testing::GameSceneTest {
 protected:
  FlowPanelsTest() { Start(); }
};

/// Every button object of a subtree, active or not.
void CollectButtons(const engine::Object& object, std::vector<const engine::Object*>& found) {
  if (object.GetComponent<engine::Button>()) found.push_back(&object);
  // The walk goes through the tree itself, so buttons on closed panels are collected too. The
  // pointers hold only until the next scene load.
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectButtons(object.child(i), found);
}

TEST_F(FlowPanelsTest, EveryButtonOfTheGameSceneHasItsOwnNameAndSitsWhereTheFlowNeedsIt) {
  std::vector<const engine::Object*> buttons;
  for (const auto& root : scene().roots()) CollectButtons(*root, buttons);
  std::set<std::string> names;
  for (const engine::Object* button : buttons) {
    // A second insert of the same name reports false. Names must be unique because Tap looks a
    // button up by name alone.
    EXPECT_TRUE(names.insert(button->name()).second) << "two buttons named " << button->name();
  }
  const struct {
    const char* button;
    const char* under;  ///< the panel or canvas it sits on
  } places[] = {
      {"PauseButton", "GameCanvas"},          {"ReplayButton", "GameCanvas"},
      {"SkipLevelButton", "GameCanvas"},      {"NextLevelButton", "LevelCompletePanel"},
      {"HomeButton", "LevelCompletePanel"},   {"RestartButton", "LevelFailedPanel"},
      {"SkipButton", "LevelFailedPanel"},     {"FailedHomeButton", "LevelFailedPanel"},
      {"ResumeButton", "PausePanel"},         {"PauseHomeButton", "PausePanel"},
  };
  for (const auto& place : places) {
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const engine::Object* button) { return button->name() == place.button; });
    // Stops the test here when the button is missing, since the next line dereferences the
    // iterator.
    ASSERT_NE(found, buttons.end()) << place.button;
    const engine::Object* under = *found;
    while (under && under->name() != place.under) under = under->parent();
    EXPECT_NE(under, nullptr) << place.button << " is not on " << place.under;
  }
}

TEST_F(FlowPanelsTest, TheResultPanelsStartHiddenAndTheManagerOpensThem) {
  EXPECT_FALSE(Shown("LevelCompletePanel"));
  EXPECT_FALSE(Shown("LevelFailedPanel"));
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_TRUE(Shown("SkipLevelButton")) << "start-up shows the in-level skip";
  manager().LevelFailActive();
  EXPECT_TRUE(Shown("LevelFailedPanel"));
  EXPECT_TRUE(Shown("Screenshot2"));
  // The coin display tells the two results apart: it is absent with the failed panel and present
  // once the complete panel opens.
  EXPECT_FALSE(Shown("CoinDisplay"));
  manager().LevelCompleteActive();
  EXPECT_TRUE(Shown("LevelCompletePanel"));
  EXPECT_TRUE(Shown("Screenshot"));
  EXPECT_TRUE(Shown("CoinDisplay"));
}

TEST_F(FlowPanelsTest, TheCompletePanelDrawsItsPictureAreaOverTheLevel) {
  // The picture area's centre on a 540-pixel-wide screen: half the canvas units, 55 px above the middle.
  const engine::Rgba8 before = PixelAt(270, 500);
  manager().LevelCompleteActive();
  // PixelAt draws the screen and runs a frame itself, so the opened panel needs no extra Run
  // before it is read.
  const engine::Rgba8 after = PixelAt(270, 500);
  // This kFrame is a colour of the palette, not the frame length of the same name used elsewhere
  // here.
  const engine::Rgba8 frame = engine::Rgba8::From(palette::kFrame);
  // Without this check the test would also pass if the level already had the panel's colour at
  // that point.
  EXPECT_NE(before, frame);
  EXPECT_EQ(after, frame);
}

TEST_F(FlowPanelsTest, PauseOpensItsPanelAndFreezesResumeClosesItAndKeepsTheGameRunning) {
  Tap("PauseButton");
  EXPECT_TRUE(Shown("PausePanel"));
  // Twelve frames of a sixtieth of a second pass before the frozen time scale is read.
  Run(0.2f);
  EXPECT_EQ(engine_.time().timeScale, 0.0f);
  Tap("ResumeButton");
  // No frame runs between the tap and these checks, so resuming has to take effect within the
  // press itself.
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(engine_.time().timeScale, 1.0f);
}

TEST_F(FlowPanelsTest, EscapePausesAndResumesAndEnterOrSpaceResumesToo) {
  // All three rounds share one scene: each ends with the game running again, which is the state
  // the next Escape needs in order to pause.
  for (const char* resumeKey : {"escape", "return", "space"}) {
    SCOPED_TRACE(resumeKey);
    Key("escape");
    EXPECT_TRUE(Shown("PausePanel"));
    Run(0.2f);
    EXPECT_EQ(engine_.time().timeScale, 0.0f);
    Key(resumeKey);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(engine_.time().timeScale, 1.0f);
  }
}

TEST_F(FlowPanelsTest, KeysPressTheMainButtonOfTheOpenPanelAndReplayTheLevel) {
  const struct {
    const char* key;
    const char* opens;  ///< what is on screen when the key goes down
    bool loads;         ///< the key starts a fresh attempt
  } rows[] = {{"return", "LevelCompletePanel", true}, {"space", "LevelCompletePanel", true},
              {"r", "LevelCompletePanel", false},     {"return", "LevelFailedPanel", true},
              {"r", "LevelFailedPanel", true},        {"r", "ReplayButton", true},
              {"return", "ReplayButton", false},      {"r", "", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " with " + row.opens);
    // As a std::string the comparisons below compare the text; on the bare pointers they would
    // compare addresses.
    const std::string opens = row.opens;
    if (opens == "LevelCompletePanel") manager().LevelCompleteActive();
    if (opens == "LevelFailedPanel") manager().LevelFailActive();
    // Looked up as a child of the canvas because the button is still inactive here, and Find by
    // name is what the tests use to tell that something is not shown.
    if (opens == "ReplayButton") scene().Find("GameCanvas")->FindChild("ReplayButton")->SetActive(true);
    Run(2 * kFrame);
    // Only loads after this point count for the row, whatever earlier rows and their restarts
    // added.
    const int loads = sceneLoads_;
    Key(row.key);
    Run(2 * kFrame);
    EXPECT_EQ(sceneLoads_ - loads, row.loads ? 1 : 0);
    Start();  // a fresh attempt for the next row
  }
}

TEST_F(FlowPanelsTest, TheReplayButtonPulsesWhileTheStartedCarMakesNoProgressForThreeSeconds) {
  engine::Object& replay = *scene().Find("GameCanvas")->FindChild("ReplayButton");
  replay.SetActive(true);  // as when drawing starts
  auto& pulse = *replay.GetComponent<game::StuckCarPulse>();
  game::CarControllerDB& car = *game::CarControllerDB::instance;
  // Longer than the three-second limit, so time spent waiting before the start must not count
  // towards being stuck.
  Run(4.0f);
  EXPECT_FALSE(pulse.pulsing()) << "a car that has not started is not stuck";
  car.carStartMoving = true;  // started, but held where it stands, as against a gate
  engine::Transform& body = car.gameObject().transform();
  const engine::Vec3 start = body.position();
  // Puts the car back before each single frame, so whatever it moved in the last one is undone.
  // Unlike Run, the loop has no tolerance, and rounding may add a frame.
  const auto hold = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      body.SetPosition(start);
      Run(kFrame);
    }
  };
  // 2.8 s stays under the three seconds and the next 0.4 s brings the total to 3.2 s, so a stray
  // frame cannot tip either check.
  hold(2.8f);
  EXPECT_FALSE(pulse.pulsing());
  hold(0.4f);
  EXPECT_TRUE(pulse.pulsing());
  hold(0.2f);
  EXPECT_NE(replay.transform().localScale().x, 1.0f) << "the button beats";
  body.SetPosition(start + engine::Vec3(1.0f, 0.0f, 0.0f));  // it gets going again
  Run(kFrame);
  EXPECT_FALSE(pulse.pulsing());
  // The scale must return to exactly 1, or the button would stay at whatever size the beat had
  // reached.
  EXPECT_EQ(replay.transform().localScale().x, 1.0f);
  EXPECT_TRUE(Shown("ReplayButton")) << "the attempt goes on: nothing ends it";
}

/// Where an object of the scene lies on the screen.
engine::UiRect ScreenRectOf(const engine::Object& object) { return object.GetComponent<engine::RectTransform>()->screenRect(); }

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
  // ending at x = 10 and b starting there, 10 < 10 fails.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(FlowPanelsTest, TheToastNeverCoversTheDrawPromptAndTheShownKeyDisplayStaysOnScreen) {
  const engine::UiRect prompt = ScreenRectOf(*scene().Find("GameCanvas")->FindChild("DrawPrompt"));
  const engine::Object* toast = nullptr;
  // Searches below every root, since the toast need not sit on the game canvas, and finds it
  // without a toast being raised.
  for (const auto& root : scene().roots()) {
    if (const engine::Object* panel = root->FindChild("ToastPanel")) toast = panel;
  }
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(Overlap(ScreenRectOf(*toast), prompt));

  engine::RectTransform& keyPanel = *manager().keyHolder->keyHolder;
  // Set directly to the end position, which spares the test a pick-up and the wait for the slide.
  keyPanel.SetAnchoredX(manager().keyHolder->endXPos);  // where it slides to after a pick-up
  const engine::UiRect shown = keyPanel.screenRect();
  // The size the fixture gives its headless screen.
  const engine::UiRect screen{{0.0f, 0.0f}, {540.0f, 1110.0f}};
  EXPECT_GE(shown.min.x, screen.min.x);
  EXPECT_LE(shown.max.x, screen.max.x);
  EXPECT_LE(shown.max.y, screen.max.y);
}

TEST_F(FlowPanelsTest, EachNavigationButtonLeavesTheAttemptForItsSceneAndSkipWaitsForItsAd) {
  enum class Panel { kComplete, kFailed, kPause, kNone };
  const struct {
    const char* button;
    Panel on;             ///< the panel that holds it, opened on its own: it covers the level's buttons
    const char* leadsTo;  ///< skip loads only when its rewarded ad pays out, and no ad is ready here
  } rows[] = {{"NextLevelButton", Panel::kComplete, kGameScene},   {"HomeButton", Panel::kComplete, kMainMenuScene},
              {"RestartButton", Panel::kFailed, kGameScene},       {"FailedHomeButton", Panel::kFailed, kMainMenuScene},
              {"PauseHomeButton", Panel::kPause, kMainMenuScene},  {"ReplayButton", Panel::kNone, kGameScene},
              {"SkipButton", Panel::kFailed, nullptr}};  // last: its ad stays on screen over what follows
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button);
    // A handle rather than a reference, because the manager may be destroyed by the tap; it then
    // tests as empty instead of dangling.
    const engine::Handle<game::Game_scneManager> before(manager());
    if (row.on == Panel::kPause) Tap("PauseButton");
    if (row.on == Panel::kFailed) manager().LevelFailActive();
    if (row.on == Panel::kComplete) manager().LevelCompleteActive();
    scene().Find("GameCanvas")->FindChild("ReplayButton")->SetActive(true);  // as when drawing starts
    const int loads = sceneLoads_;
    Tap(row.button);
    Run(2 * kFrame);
    EXPECT_EQ(sceneLoads_ - loads, row.leadsTo ? 1 : 0);
    EXPECT_EQ(!before, row.leadsTo != nullptr) << "a load replaces the manager with the scene";
    if (row.leadsTo) {
      EXPECT_EQ(scene().name(), row.leadsTo);
      // Matters for the row that leaves from the pause panel: the scene it leads to must not start
      // frozen.
      EXPECT_EQ(engine_.time().timeScale, 1.0f);
    }
    // The next row calls the manager and looks up GameCanvas, and both need the game scene. Rows
    // that lead to the game scene already have a fresh one.
    if (scene().name() != kGameScene) {  // back to a level for the next button
      engine_.scenes().LoadScene(kGameScene);
      Run(0.1f);
    }
  }
}

}  // namespace
}  // namespace game::content
