#pragma once
// The game's scenes, in build order: "splash" (0), "gameScene" (1), "MainMenu" (2). Each is
// built in code from prefabs; for now each holds only its main camera over a soft background.

#include <vector>

#include "engine/scene/scene_manager.h"

namespace game::content {

inline constexpr const char* kSplashScene = "splash";
inline constexpr const char* kGameScene = "gameScene";
inline constexpr const char* kMainMenuScene = "MainMenu";

/// The build list the app and the headless runner load scenes from.
std::vector<engine::SceneDefinition> BuildList();

}  // namespace game::content
