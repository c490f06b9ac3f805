/*
 * Keeps the first live manager as the shared instance; a later copy destroys its own object.
 */
#include "game/core/game_scne_manager.h"

#include "engine/object/object.h"
#include "engine/object/scene.h"

namespace game {

void Game_scneManager::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

}  // namespace game
