#include "content/scenes/game_scene.h"

#include <functional>

#include "content/scenes/backgrounds.h"
#include "content/scenes/daily_reward_panel.h"
#include "content/scenes/flow_panels.h"
#include "content/scenes/hint_parts.h"
#include "content/scenes/how_to_play.h"
#include "content/scenes/item_pictures.h"
#include "content/scenes/main_camera.h"
#include "content/scenes/pickup_displays.h"
#include "content/scenes/scenes.h"
#include "content/scenes/settings_panel.h"
#include "content/scenes/shop_panel.h"
#include "content/scenes/treasure_room.h"
#include "content/scenes/ui_parts.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/drawing/line_creator.h"
#include "game/drawing/line_prefab.h"
#include "game/flow/game_scne_manager.h"
#include "game/flow/level_generation.h"
#include "game/presentation/screenshot.h"

namespace game::content {
namespace {

const engine::Color kSky = engine::Color::FromRgba8(0xDCEFF5FF);  // pale sky
constexpr float kCaptureCameraSize = 9.0f;                 // the car and a few of its lengths around it
constexpr engine::Vec3 kCaptureOffset{0.0f, 2.0f, -10.0f};  // a little above the car

/// The big "LEVEL N" banner of the level start: it shows, fades away, then calls `finished`.
engine::Text& AddStartBanner(engine::Object& canvas, engine::Tweens& tweens, std::function<void()> finished) {
  // Wide enough for "LEVEL 1000" on one line.
  engine::Object& banner = AddPanel(canvas, "StartLevelPanel", {{0.5f, 0.72f}, {0, 0}, {860, 190}}, palette::kShadowPanel);
  auto& group = banner.AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;  // drawing may start while it fades
  engine::Text& label = AddLabel(banner, "StartLevelText", {{0.5f, 0.5f}, {0, 0}, {820, 170}}, "", 110, palette::kPaper);
  label.wrap = false;
  engine::Handle<engine::Object> shown(banner);
  tweens.Float(banner, 1.0f, 0.0f, 0.6f, [&group](float alpha) { group.alpha = alpha; })
      .SetDelay(1.4f)
      .OnComplete([shown, finished = std::move(finished)] {
        if (engine::Object* panel = shown.get()) panel->SetActive(false);
        finished();
      });
  return label;
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration) {
  engine::ServiceRegistry& services = scene.world().services();
  AddMainCamera(scene, kSky);

  // The interface stays clear of the banner at the bottom of the screen.
  engine::Object& canvas = AddBannerFreeArea(AddCanvas(scene, "GameCanvas", 0), "BannerFreeArea");
  engine::Text& levelLabel = AddLabel(canvas, "LevelText", {{0.5f, 1.0f}, {0, -110}, {600, 120}}, "", 84);
  game::startLevelAnimation& howToPlay = AddHowToPlay(scene, canvas);
  engine::Text& startLabel = AddStartBanner(canvas, services.Get<engine::Tweens>(),
                                            Call(howToPlay, &game::startLevelAnimation::finishStartAnime));
  // Measured from the bottom like the toast, and clear above it, so a message never covers the prompt.
  engine::Object& prompt = AddElement(canvas, "DrawPrompt", {{0.5f, 0.0f}, {0, 560}, {900, 120}});
  AddLabel(prompt, "DrawPromptText", {{0.5f, 0.5f}, {0, 0}, {900, 120}}, "Draw one line for the car", 58);

  engine::Object& managerObject = scene.CreateObject("Game_scneManager");
  auto& manager = managerObject.AddComponent<game::Game_scneManager>();
  manager.generalGameSettings = &configuration->general;
  manager.unlockDataAsset = UnlockCatalogue();
  manager.storeDetailsPage = configuration->shell.links.storeDetailsPage;
  AddBackground(scene, manager);
  engine::Object& replay = AddFlowInterface(scene, canvas, manager);
  AddPickupDisplays(canvas, manager);
  AddDailyReward(scene, canvas);
  AddTreasureRoom(scene, manager);
  AddHintControl(canvas, manager);
  AddSettings(scene, canvas, {{1.0f, 1.0f}, {-110, -110}, {150, 150}}, *configuration);
  AddShop(scene, canvas, canvas.FindChild("SettingsButton"), *configuration, manager);

  engine::Object& loaderObject = scene.CreateObject("LevelGeneration");
  auto& loader = loaderObject.AddComponent<game::LevelGeneration>();
  loader.gameLevelSettings = &configuration->levels.settings;
  loader.m__gameSettings = &configuration->general;
  loader.levletextmainview = &levelLabel;
  loader.startLevelPanelTxt = &startLabel;
  loader.uiItems = {prompt};
  loader.replayButton = replay;
  AddStrokeGuides(scene, *configuration, manager);

  // The final frame for the result panels: a camera riding with the car that draws only once the
  // attempt has ended.
  engine::Object& captureObject = scene.CreateObject("CaptureCamera");
  auto& captureCamera = captureObject.AddComponent<engine::Camera>();
  captureCamera.orthographicSize = kCaptureCameraSize;
  captureCamera.backgroundColor = kSky;
  auto& capture = captureObject.AddComponent<game::Screenshot>();
  capture.offset = kCaptureOffset;
  manager.captureCam = capture;

  // The player's one line: drawn from a press outside the interface.
  scene.CreateObject("LineCreator").AddComponent<game::LineCreator>().linePrefab = game::LinePrefab();
}

}  // namespace game::content
