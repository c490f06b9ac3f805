#pragma once
// `inkroad play [options]`: a headless run of the game (see engine/headless/runner.h).

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/headless/game_description.h"
#include "engine/headless/run_options.h"

namespace app {

/// The play options as typed; values with a format of their own are read after parsing.
struct PlayArguments {
  engine::RunOptions options;
  std::vector<std::string> settings;     ///< --set KEY=VALUE
  std::vector<std::string> screenshots;  ///< --screenshot T:FILE
  std::string size;                      ///< --size WxH
};

/// Refuses an empty `--data-dir`, which would otherwise mean the player's own data directory, and
/// one that names a file: the game would keep its progress nowhere.
CLI::Validator DataFolder();

/// Adds the `play` subcommand with every option bound to `arguments`.
CLI::App& AddPlayCommand(CLI::App& app, PlayArguments& arguments);

/// Reads the formatted values and runs; answers the exit code (2 for a bad value).
int RunPlay(const engine::GameDescription& game, PlayArguments& arguments);

}  // namespace app
