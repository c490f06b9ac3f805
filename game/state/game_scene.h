#pragma once
// The game scene's place in the build list: every attempt, and every panel that must show its
// changes (a reward, a purchase, the treasure room), loads it afresh.

#include "engine/base/services.h"

namespace game {

constexpr int kGameSceneBuildIndex = 1;

/// Loads the game scene again; the level loader places whatever level saved progress names.
void LoadGameScene(engine::ServiceRegistry& services);

}  // namespace game
