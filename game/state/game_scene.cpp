/*
 * Reloads the game scene through the scene manager in the service registry.
 */
#include "game/state/game_scene.h"

#include "engine/scene/scene_manager.h"

namespace game {

void LoadGameScene(engine::ServiceRegistry& services) {
  services.Get<engine::SceneManager>().LoadScene(kGameSceneBuildIndex);
}

}  // namespace game
