#include "app/verify_levels_command.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/headless/runner.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// What one attempt at a level showed.
struct Attempt {
  bool ran = false;  ///< the run finished (a failed run is a failed level)
  bool won = false;
  std::string problem;  ///< why it did not run
};

bool ReportsLevelComplete(const fs::path& trace) {
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (event.is_object() && event.value("ev", "") == "progression" && event.value("status", "") == "Complete") {
      return true;
    }
  }
  return false;
}

/// Plays `level` from a fresh store in `workDir`, with or without its hint stroke (moved by `shift`).
Attempt Play(const engine::GameDescription& game, int level, bool hint, engine::Vec2 shift, double seconds,
             const fs::path& workDir) {
  fs::remove_all(workDir);
  fs::create_directories(workDir);
  engine::RunOptions options;
  options.dataDir = workDir / "data";
  options.level = level;
  options.hint = hint;
  options.hintShift = shift;
  options.seconds = seconds;
  options.tracePath = (workDir / "trace.jsonl").string();
  options.now = "2026-01-01T12:00:00Z";  // the same day for every attempt
  std::ostringstream errors;
  Attempt attempt;
  attempt.ran = engine::RunHeadless(options, game, errors) == engine::kRunDone;
  attempt.won = attempt.ran && ReportsLevelComplete(*options.tracePath);
  attempt.problem = errors.str();
  if (!attempt.problem.empty() && attempt.problem.back() == '\n') attempt.problem.pop_back();
  fs::remove_all(workDir);
  return attempt;
}

/// Why a level fails, or empty when it passes.
std::string Judge(const Attempt& withHint, const Attempt& withoutLine) {
  if (!withHint.ran) return "the run with its hint stroke did not finish: " + withHint.problem;
  if (!withoutLine.ran) return "the run without a line did not finish: " + withoutLine.problem;
  if (!withHint.won) return "its hint stroke does not win";
  if (withoutLine.won) return "it is won without drawing a line";
  return {};
}

/// A player copies the hint by hand, never exactly: the stroke moved a little each way must win
/// too. Why the level is unfair, or empty.
std::string JudgeFairness(const engine::GameDescription& game, int level, const VerifyOptions& options,
                          const fs::path& workDir) {
  if (options.tolerance <= 0.0) return {};
  const auto by = static_cast<float>(options.tolerance);
  const std::pair<const char*, engine::Vec2> moves[] = {
      {"up", {0.0f, by}}, {"down", {0.0f, -by}}, {"left", {-by, 0.0f}}, {"right", {by, 0.0f}}};
  for (const auto& [direction, shift] : moves) {
    const Attempt moved = Play(game, level, true, shift, options.seconds, workDir);
    if (!moved.ran) {
      return "the run with its hint stroke moved " + std::string(direction) + " did not finish: " + moved.problem;
    }
    if (!moved.won) {
      std::ostringstream problem;
      problem << "its hint stroke moved " << options.tolerance << ' ' << direction
              << " does not win (a line drawn by hand is never exact)";
      return problem.str();
    }
  }
  return {};
}

}  // namespace

CLI::App& AddVerifyLevelsCommand(CLI::App& app, VerifyOptions& options) {
  CLI::App& verify =
      *app.add_subcommand("verify-levels",
                          "Check that every level is won by its hint stroke, also a little off, and not without a line");
  const CLI::Range levelNumber(1, std::numeric_limits<int>::max());
  verify.add_option("--from", options.from, "First level to check")->type_name("A")->check(levelNumber);
  verify.add_option("--to", options.to, "Last level to check")->type_name("B")->check(levelNumber);
  verify.add_option("--seconds", options.seconds, "Game seconds of each attempt")
      ->type_name("S")
      ->check(CLI::Range(0.1, 3600.0))
      ->capture_default_str();
  verify
      .add_option("--tolerance", options.tolerance,
                  "How far the hint stroke is moved each way and must still win (0: not checked)")
      ->type_name("UNITS")
      ->check(CLI::Range(0.0, 5.0))
      ->capture_default_str();
  return verify;
}

int VerifyLevels(const engine::GameDescription& game, const VerifyOptions& options, std::ostream& out,
                 std::ostream& errors) {
  const int count = game.LevelCount();
  if (count < 1) {
    errors << "inkroad verify-levels: the game has no levels to verify\n";
    return 1;
  }
  const int from = options.from.value_or(1);
  const int to = options.to.value_or(count);
  if (from < 1 || to > count || from > to) {
    errors << "inkroad verify-levels: levels " << from << " to " << to << " are not a range of the game's levels 1 to "
           << count << '\n';
    return 2;
  }
  const fs::path workDir = fs::temp_directory_path() / ("inkroad-verify-" + std::to_string(::getpid()));
  int failed = 0;
  for (int level = from; level <= to; ++level) {
    std::string problem = game.CheckLevel(level);
    if (problem.empty() && game.LevelsArePlayable()) {
      const Attempt withHint = Play(game, level, true, {}, options.seconds, workDir);
      const Attempt withoutLine = Play(game, level, false, {}, options.seconds, workDir);
      problem = Judge(withHint, withoutLine);
      if (problem.empty()) problem = JudgeFairness(game, level, options, workDir);
    }
    out << "level " << level << ": " << (problem.empty() ? "ok" : "FAIL: " + problem) << '\n';
    if (!problem.empty()) ++failed;
  }
  const int checked = to - from + 1;
  out << checked << (checked == 1 ? " level" : " levels") << " checked, " << checked - failed << " passed, " << failed
      << " failed\n";
  return failed == 0 ? 0 : 1;
}

int RunVerifyLevels(const engine::GameDescription& game, const VerifyOptions& options) {
  return VerifyLevels(game, options, std::cout, std::cerr);
}

}  // namespace app
