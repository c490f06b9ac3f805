#pragma once
// `inkroad verify-levels [--from A] [--to B]`: for each level, its hint stroke wins and no stroke
// does not; one line per level, a summary, exit 1 if any level fails.

#include <optional>

#include <CLI/CLI.hpp>

namespace app {

struct VerifyRange {
  std::optional<int> from;  ///< first level (default: the first)
  std::optional<int> to;    ///< last level (default: the last)
};

/// Adds the `verify-levels` subcommand bound to `range`.
CLI::App& AddVerifyLevelsCommand(CLI::App& app, VerifyRange& range);

/// Verifies the levels in range; answers the exit code.
int RunVerifyLevels(const VerifyRange& range);

}  // namespace app
