#include "content/scenes/scenes.h"

#include "content/scenes/game_scene.h"
#include "content/scenes/main_camera.h"
#include "content/scenes/ui_parts.h"
#include "engine/tween/tweens.h"
#include "game/services/gameanalytics_init.h"
#include "game/shell/audio_prefabs.h"
#include "game/shell/toast_prefab.h"

namespace game::content {
namespace {

// Soft pastel backgrounds, one per scene so a glance at a screenshot tells them apart.
const engine::Color kSplashBackground = engine::Color::FromRgba8(0xF6E7D8FF);    // warm paper
const engine::Color kMainMenuBackground = engine::Color::FromRgba8(0xE4F2DEFF);  // mint

/// What every scene holds: the audio manager (the first one made is kept across loads; later
/// copies give way) and the analytics start-up.
void AddAppServices(engine::Scene& scene) {
  scene.Instantiate(game::AudioManagerPrefab());
  scene.CreateObject("GameAnalytics").AddComponent<game::GameanalyticsInit>();
}

/// The splash: the game's name for a moment, then straight into the game.
void BuildSplash(engine::Scene& scene) {
  AddAppServices(scene);
  AddMainCamera(scene, kSplashBackground);
  engine::Object& canvas = AddCanvas(scene, "SplashCanvas", 0);
  AddLabel(canvas, "Title", {{0.5f, 0.6f}, {0, 0}, {900, 220}}, "INKROAD", 190);
  AddLabel(canvas, "Tagline", {{0.5f, 0.6f}, {0, -170}, {900, 90}}, "draw one line", 64);
  engine::SceneManager& scenes = scene.world().services().Get<engine::SceneManager>();
  scene.world().services().Get<engine::Tweens>().Value(canvas, 1.0f, [](float) {}).OnComplete([&scenes] {
    scenes.LoadScene(kGameScene);
  });
}
void BuildMainMenu(engine::Scene& scene) {
  AddAppServices(scene);
  AddMainCamera(scene, kMainMenuBackground);
  scene.Instantiate(game::ToastPrefab());
}

void BuildLevelScene(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration) {
  AddAppServices(scene);
  scene.Instantiate(game::GameSoundManagerPrefab());
  scene.Instantiate(game::ToastPrefab());
  BuildGameScene(scene, configuration);
}

}  // namespace

std::vector<engine::SceneDefinition> BuildList(const std::shared_ptr<const GameConfiguration>& configuration) {
  return {
      {kSplashScene, BuildSplash},
      {kGameScene, [configuration](engine::Scene& scene) { BuildLevelScene(scene, configuration); }},
      {kMainMenuScene, BuildMainMenu},
  };
}

}  // namespace game::content
