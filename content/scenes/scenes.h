#pragma once
// The game's scenes, in build order: "splash" (0), "gameScene" (1), "MainMenu" (2). Each is
// built in code from prefabs.

#include <memory>
#include <vector>

#include "content/game_configuration.h"

#include "engine/scene/scene_manager.h"

namespace game::content {

inline constexpr const char* kSplashScene = "splash";
inline constexpr const char* kGameScene = "gameScene";
inline constexpr const char* kMainMenuScene = "MainMenu";

/// The build list the app and the headless runner load scenes from.
std::vector<engine::SceneDefinition> BuildList(const std::shared_ptr<const GameConfiguration>& configuration);

}  // namespace game::content
