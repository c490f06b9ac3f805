#pragma once
// `inkroad` with no command: the game in a portrait window, the splash scene first, frames at the
// target frame rate with real frame times, window events pumped into the input.

#include <filesystem>

#include "engine/headless/game_description.h"

namespace app {

/// Runs until the window closes or the game quits; answers the exit code. `dataDir` empty: the
/// player's own data directory.
int RunWindow(const engine::GameDescription& game, const std::filesystem::path& dataDir);

}  // namespace app
