#pragma once
// The splash scene: the game's name over a drawn road, the privacy-consent panel of a first run
// (PrivacyAgreeButton, PrivacyPolicyButton) and the loading screen, run by SplashScene.

#include <memory>

#include "content/game_configuration.h"
#include "engine/object/scene.h"

namespace game::content {

void BuildSplash(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration);

}  // namespace game::content
