#include "content/scenes/scenes.h"

#include "content/scenes/main_camera.h"

namespace game::content {
namespace {

// Soft pastel backgrounds, one per scene so a glance at a screenshot tells them apart.
const engine::Color kSplashBackground = engine::Color::FromRgba8(0xF6E7D8FF);    // warm paper
const engine::Color kGameBackground = engine::Color::FromRgba8(0xDCEFF5FF);      // pale sky
const engine::Color kMainMenuBackground = engine::Color::FromRgba8(0xE4F2DEFF);  // mint

void BuildSplash(engine::Scene& scene) { AddMainCamera(scene, kSplashBackground); }
void BuildGameScene(engine::Scene& scene) { AddMainCamera(scene, kGameBackground); }
void BuildMainMenu(engine::Scene& scene) { AddMainCamera(scene, kMainMenuBackground); }

}  // namespace

std::vector<engine::SceneDefinition> BuildList() {
  return {
      {kSplashScene, BuildSplash},
      {kGameScene, BuildGameScene},
      {kMainMenuScene, BuildMainMenu},
  };
}

}  // namespace game::content
