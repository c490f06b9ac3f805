#include "content/scenes/scenes.h"

#include "content/scenes/game_scene.h"
#include "content/scenes/main_camera.h"
#include "content/scenes/ui_parts.h"
#include "engine/tween/tweens.h"

namespace game::content {
namespace {

// Soft pastel backgrounds, one per scene so a glance at a screenshot tells them apart.
const engine::Color kSplashBackground = engine::Color::FromRgba8(0xF6E7D8FF);    // warm paper
const engine::Color kMainMenuBackground = engine::Color::FromRgba8(0xE4F2DEFF);  // mint

/// The splash: the game's name for a moment, then straight into the game.
void BuildSplash(engine::Scene& scene) {
  AddMainCamera(scene, kSplashBackground);
  engine::Object& canvas = AddCanvas(scene, "SplashCanvas", 0);
  AddLabel(canvas, "Title", {{0.5f, 0.6f}, {0, 0}, {900, 220}}, "INKROAD", 190);
  AddLabel(canvas, "Tagline", {{0.5f, 0.6f}, {0, -170}, {900, 90}}, "draw one line", 64);
  engine::SceneManager& scenes = scene.world().services().Get<engine::SceneManager>();
  scene.world().services().Get<engine::Tweens>().Value(canvas, 1.0f, [](float) {}).OnComplete([&scenes] {
    scenes.LoadScene(kGameScene);
  });
}
void BuildMainMenu(engine::Scene& scene) { AddMainCamera(scene, kMainMenuBackground); }

}  // namespace

std::vector<engine::SceneDefinition> BuildList(const std::shared_ptr<const GameConfiguration>& configuration) {
  return {
      {kSplashScene, BuildSplash},
      {kGameScene, [configuration](engine::Scene& scene) { BuildGameScene(scene, configuration); }},
      {kMainMenuScene, BuildMainMenu},
  };
}

}  // namespace game::content
