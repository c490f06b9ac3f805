#pragma once
// Where the player's saved progress, analytics log and remote configuration live.

#include <filesystem>

namespace engine {

/// `$XDG_DATA_HOME/inkroad` when that variable holds an absolute path, else
/// `$HOME/.local/share/inkroad` (the account's home directory when HOME is unset). Only names the
/// directory: whoever writes there creates it.
std::filesystem::path DefaultDataDir();

}  // namespace engine
