#pragma once
// `inkroad verify-levels [--from A] [--to B]`: every level is solvable by its own hint stroke and
// is not won without a line. Each level runs twice headless from a fresh store, once drawing its
// hint stroke and once drawing nothing; a run is won when the game reports the level complete (a
// "progression" event with status "Complete"). One line per level, then a summary.

#include <optional>
#include <ostream>

#include <CLI/CLI.hpp>

#include "engine/headless/game_description.h"

namespace app {

struct VerifyOptions {
  std::optional<int> from;  ///< first level (default: the first)
  std::optional<int> to;    ///< last level (default: the last)
  double seconds = 12.0;    ///< game seconds of each attempt
  double tolerance = 0.3;   ///< the hint moved this far up, down, left or right must still win (0: unchecked)
};

/// Adds the `verify-levels` subcommand bound to `options`.
CLI::App& AddVerifyLevelsCommand(CLI::App& app, VerifyOptions& options);

/// Verifies the levels of `game` in range, writing the report to `out` and problems to `errors`.
/// Answers the exit code: 0 every level passes, 1 some level fails (or there is none), 2 a range
/// outside the game's levels.
int VerifyLevels(const engine::GameDescription& game, const VerifyOptions& options, std::ostream& out,
                 std::ostream& errors);

/// VerifyLevels on standard output and error.
int RunVerifyLevels(const engine::GameDescription& game, const VerifyOptions& options);

}  // namespace app
