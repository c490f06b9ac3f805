/*
 * Builds the panels and buttons that steer a level: complete, failed and pause panels on a canvas
 * of their own, and the pause, replay and skip buttons on the game screen's canvas. Presses go to
 * Game_scneManager, in some cases followed by a step added here, such as loading the main menu or
 * showing the pause panel. The manager is given the objects stored in its fields, while the pause
 * panel stays known only to the callbacks that show and hide it. AddFlowInterface ties this
 * together and needs a SceneManager among the world's services.
 */
#include "content/scenes/flow_panels.h"

#include <functional>
#include <string>

#include "content/scenes/pickup_displays.h"
#include "content/scenes/reward_panels.h"
#include "content/scenes/scenes.h"
#include "content/scenes/ui_parts.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/auto_scale.h"
#include "game/flow/stuck_car_pulse.h"

namespace game::content {
namespace {

/// Home: the manager's part, then the scene change to the main menu it leaves to the button.
std::function<void()> GoHome(game::Game_scneManager& manager, engine::SceneManager& scenes) {
  // The scene manager is captured by reference, so it must outlive every HOME button that holds
  // this callback.
  return Call(manager, &game::Game_scneManager::ClickonHomeBtn, [&scenes] { scenes.LoadScene(kMainMenuScene); });
}

/// A hidden, dimmed panel over the level with a paper card of `cardSize` and a title.
engine::Object& AddCardPanel(engine::Object& canvas, const std::string& name, engine::Vec2 cardSize,
                             const std::string& title, engine::Object*& card) {
  // The caller's `card` pointer is set here, so callers start with null and may use it only after
  // this call. The returned panel is the outer backdrop, the object to switch on and off; the
  // contents go on the card.
  engine::Object& panel = AddBackdrop(canvas, name, palette::kDim);
  panel.SetActive(false);
  card = &AddPanel(panel, name + "Card", {{0.5f, 0.5f}, {0, 0}, cardSize}, palette::kPaper);
  // The title keeps 30 units free at each side: the 800 wide pause card gets a 740 wide title.
  AddLabel(*card, name + "Title", {{0.5f, 1.0f}, {0, -110}, {cardSize.x - 60, 130}}, title, 80);
  return panel;
}

const UiPlace kPicturePlace{{0.5f, 0.5f}, {0, 110}, {640, 640}};

/// The empty framed area where the final frame of the attempt is shown.
engine::Object& AddPictureArea(engine::Object& card, const std::string& name, const UiPlace& place = kPicturePlace) {
  return AddPanel(card, name, place, palette::kFrame);
}

/// A tilted word slammed onto the corner of the final frame as the panel opens.
void AddResultStamp(engine::Object& picture, const std::string& name, const std::string& word, engine::Color ink) {
  // With zero alpha the stamp's own background starts out invisible.
  engine::Object& stamp = AddPanel(picture, name, {{1.0f, 1.0f}, {-90, -50}, {300, 110}}, ink.WithAlpha(0.0f));
  stamp.transform().SetLocalEulerAngles({0, 0, -14});
  // Starts at 2.4 times its size; the Stamp component below is set to bring it to 1 in 0.35
  // seconds.
  stamp.transform().SetLocalScale(engine::Vec3(2.4f));
  AddLabel(stamp, name + "Text", {{0.5f, 0.5f}, {0, 0}, {300, 110}}, word, 64);
  auto& slam = stamp.AddComponent<game::Stamp>();
  slam.scaleTo = engine::Vec3(1.0f);
  slam.time = 0.35f;
  slam.alphaTo = 2.5f;  // solid just after it lands
}

/// The button a player should press next gently breathes.
void Pulse(engine::Object& button) {
  auto& pulse = button.AddComponent<game::AutoScale>();
  pulse.scaleTo = engine::Vec3(1.07f);
  pulse.time = 0.55f;
}

void AddCompletePanel(engine::Object& canvas, game::Game_scneManager& manager, engine::SceneManager& scenes) {
  engine::Object* card = nullptr;
  // Taller than the failed card: the coins earned, the gift bar and the multiplier sit under the picture.
  engine::Object& panel = AddCardPanel(canvas, "LevelCompletePanel", {940, 1600}, "LEVEL COMPLETE!", card);
  card->GetComponent<engine::RectTransform>()->SetAnchoredY(-70);  // clear of the coin counter
  // Smaller and higher than the default picture place, to leave room for the rewards below it.
  engine::Object& picture = AddPictureArea(*card, "Screenshot", {{0.5f, 0.5f}, {0, 380}, {470, 470}});
  engine::Button& next = AddButton(*card, "NextLevelButton", {{0.5f, 0.0f}, {0, 220}, {600, 150}}, "NEXT LEVEL",
                                   Call(manager, &game::Game_scneManager::loadNextLevel), palette::kGo);
  BindKeys(next, true);
  AddButton(*card, "HomeButton", {{0.5f, 0.0f}, {0, 75}, {340, 105}}, "HOME", GoHome(manager, scenes));
  // The stamp is a child of the picture, anchored to its top right corner, so it follows when the
  // picture is moved or resized.
  AddResultStamp(picture, "CompleteStamp", "CLEAR!", palette::kGo);
  Pulse(next.gameObject());
  AddSavedCoinDisplay(panel, manager);
  // The level rewards need the coin counter's RectTransform. The manager's coinDisplay must
  // therefore be set by this point, or the panel is built without them.
  if (engine::Object* counter = manager.coinDisplay.get()) {
    AddLevelRewards(panel, *card, canvas, *counter->GetComponent<engine::RectTransform>());
  }
  manager.levelCompletePanel = panel;
  manager.screenshot = picture;
  manager.nextLevelButton = next.gameObject();
}

void AddFailedPanel(engine::Object& canvas, game::Game_scneManager& manager, engine::SceneManager& scenes) {
  engine::Object* card = nullptr;
  engine::Object& panel = AddCardPanel(canvas, "LevelFailedPanel", {900, 1300}, "LEVEL FAILED", card);
  engine::Object& picture = AddPictureArea(*card, "Screenshot2");
  // REPLAY and SKIP stand side by side: centres at -200 and 200 with a width of 370 leave a gap of
  // 30 units between them.
  engine::Button& replay = AddButton(*card, "RestartButton", {{0.5f, 0.0f}, {-200, 310}, {370, 170}}, "REPLAY",
                                     Call(manager, &game::Game_scneManager::restartLevelatEnd), palette::kGo);
  BindKeys(replay, true, {keys::kReplay});
  AddResultStamp(picture, "FailedStamp", "CRASH!", palette::kButton);
  Pulse(replay.gameObject());
  engine::Button& skip = AddButton(*card, "SkipButton", {{0.5f, 0.0f}, {200, 310}, {370, 170}}, "SKIP",
                                   Call(manager, &game::Game_scneManager::skipCurentLevel_btn));
  AddButton(*card, "FailedHomeButton", {{0.5f, 0.0f}, {0, 130}, {360, 120}}, "HOME", GoHome(manager, scenes));
  manager.levelFailedPanel = panel;
  manager.screenshot2 = picture;
  // The manager keeps this button apart from the game screen's SKIP, which goes into
  // skipLevelButton2; both call the same method.
  manager.skipLevelButton = skip.gameObject();
}

engine::Object& AddPausePanel(engine::Object& canvas, game::Game_scneManager& manager, engine::SceneManager& scenes) {
  engine::Object* card = nullptr;
  engine::Object& panel = AddCardPanel(canvas, "PausePanel", {800, 720}, "PAUSED", card);
  // The callback keeps a handle, not a reference, and tests it on each press, so a panel that is
  // gone by then is skipped.
  const engine::Handle<engine::Object> shown(panel);
  engine::Button& resume = AddButton(*card, "ResumeButton", {{0.5f, 0.5f}, {0, -20}, {560, 170}}, "RESUME",
                                     Call(manager, &game::Game_scneManager::resume_Game, [shown] {
                                       if (engine::Object* pause = shown.get()) pause->SetActive(false);
                                     }),
                                     palette::kGo);
  // PauseButton is bound to the same key, so change both together to keep one key for pausing and
  // resuming.
  BindKeys(resume, true, {keys::kBack});
  AddButton(*card, "PauseHomeButton", {{0.5f, 0.5f}, {0, -220}, {360, 120}}, "HOME", GoHome(manager, scenes));
  return panel;
}

}  // namespace

// Returns the replay button's object, which is not stored in the manager here, so the caller needs
// the result to show it later.
engine::Object& AddFlowInterface(engine::Scene& scene, engine::Object& canvas, game::Game_scneManager& manager) {
  engine::SceneManager& scenes = scene.world().services().Get<engine::SceneManager>();
  engine::Object& panels = AddCanvas(scene, "FlowPanelsCanvas", kFlowPanelsSortingOrder);
  AddCompletePanel(panels, manager, scenes);
  AddFailedPanel(panels, manager, scenes);
  // Built before the pause button, whose callback needs a handle to this panel.
  engine::Object& pausePanel = AddPausePanel(panels, manager, scenes);

  const engine::Handle<engine::Object> pause(pausePanel);
  engine::Button& pauseButton = AddButton(canvas, "PauseButton", {{0.0f, 1.0f}, {110, -110}, {150, 150}}, "II",
                                          Call(manager, &game::Game_scneManager::click_pauseBtn, [pause] {
                                            if (engine::Object* shown = pause.get()) shown->SetActive(true);
                                          }));
  BindKeys(pauseButton, false, {keys::kBack});
  // The label is the clockwise arrow character, so the interface font must contain it.
  engine::Button& replay = AddButton(canvas, "ReplayButton", {{1.0f, 1.0f}, {-330, -270}, {130, 130}}, "\u21BB",
                                     Call(manager, &game::Game_scneManager::replayLevelinGame));
  BindKeys(replay, false, {keys::kReplay});
  replay.gameObject().AddComponent<game::StuckCarPulse>();  // pulses when the car gets stuck
  replay.gameObject().SetActive(false);  // shown once the player starts drawing
  engine::Button& skip = AddButton(canvas, "SkipLevelButton", {{1.0f, 1.0f}, {-130, -270}, {220, 110}}, "SKIP",
                                   Call(manager, &game::Game_scneManager::skipCurentLevel_btn));
  manager.skipLevelButton2 = skip.gameObject();
  return replay.gameObject();
}

}  // namespace game::content
