#pragma once
// The game scene: one level attempt. The level loader places the saved level and the selected
// car; the interface shows the level number, a prompt to draw, and the replay button.

#include <memory>

#include "content/game_configuration.h"
#include "engine/object/scene.h"

namespace game::content {

void BuildGameScene(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration);

}  // namespace game::content
