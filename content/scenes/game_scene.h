#pragma once
// The game scene: one level attempt. The level loader places the saved level and the selected
// car; the level flow manager runs the attempt; the interface shows the level number, a prompt
// to draw, the in-level buttons, the coin counter and key display the pick-ups fly to, the
// result and pause panels, and the settings gear with its panel.

#include <memory>

#include "content/game_configuration.h"
#include "engine/object/scene.h"

namespace game::content {

void BuildGameScene(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration);

}  // namespace game::content
