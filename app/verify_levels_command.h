#pragma once
// `inkroad verify-levels [--from A] [--to B]`: every level is solvable by its own hint stroke and
// is not won without a line. Each level runs headless from a fresh store, drawing its hint
// stroke, drawing nothing, and drawing the hint as a hand copies it (moved, shorter or longer at
// either end, trembling); a run is won when the game reports the level complete (a "progression"
// event with status "Complete"). With --lazy, each level instead runs with the strokes a player
// draws without reading it, and fails when one of them wins that the level does not allow to (see
// GameDescription::LazyWinsAllowed). One line per level, then a summary.
//
// Levels are checked side by side, each in a process of its own (--jobs N, one per core by
// default), and reported in level order; a run ends as soon as the level is complete. The
// attempts' stores live in a private temporary directory, removed however the check ends.

#include <optional>
#include <ostream>

#include <CLI/CLI.hpp>

#include "engine/headless/game_description.h"

namespace app {

struct VerifyOptions {
  std::optional<int> from = std::nullopt;  ///< first level (default: the first)
  std::optional<int> to = std::nullopt;    ///< last level (default: the last)
  double seconds = 12.0;    ///< game seconds of each attempt
  double tolerance = 0.3;   ///< the hint moved this far up, down, left or right must still win (0: unchecked)
  double reach = 0.5;       ///< the hint this much shorter or longer at either end must still win (0: unchecked)
  double tremble = 0.1;     ///< the hint with every point jittered, or slowly wobbled, this far must still win (0: unchecked)
  bool lazy = false;        ///< instead: a level fails when a lazy stroke it does not allow wins it (see LazyStrokes)
  std::optional<int> jobs = std::nullopt;  ///< levels checked at once, each in a process of its own (default: one per core)
  bool progress = false;    ///< keep a "k of n levels checked" line on the error stream
};

/// Adds the `verify-levels` subcommand bound to `options`.
CLI::App& AddVerifyLevelsCommand(CLI::App& app, VerifyOptions& options);

/// Verifies the levels of `game` in range, writing the report to `out` and problems to `errors`.
/// Answers the exit code: 0 every level passes, 1 some level fails (or there is none), 2 a range
/// outside the game's levels.
int VerifyLevels(const engine::GameDescription& game, const VerifyOptions& options, std::ostream& out,
                 std::ostream& errors);

/// VerifyLevels on standard output and error, with the progress line when standard error is a terminal.
int RunVerifyLevels(const engine::GameDescription& game, const VerifyOptions& options);

}  // namespace app
