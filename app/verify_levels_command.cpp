#include "app/verify_levels_command.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/hand_strokes.h"
#include "engine/base/log.h"
#include "engine/headless/runner.h"
#include "engine/object/world.h"
#include "engine/platform/application.h"
#include "engine/runtime/engine.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// What one attempt at a level showed.
struct Attempt {
  bool ran = false;  ///< the run finished (a failed run is a failed level)
  bool won = false;
  std::string problem;  ///< why it did not run
};

/// Watches an attempt's events: once the game reports the level complete, the attempt is won
/// and the game is asked to quit, so the rest of its seconds are not played.
class WinWatch {
 public:
  WinWatch()
      : subscription_(engine::Log::Listen([this](const nlohmann::json& event) {
          if (won_ || event.value("ev", "") != "progression" || event.value("status", "") != "Complete") return;
          won_ = true;
          if (engine::Engine* running = engine::Engine::current()) {
            if (auto* application = running->services().Find<engine::Application>()) application->Quit();
          }
        })) {}
  bool won() const { return won_; }

 private:
  bool won_ = false;
  engine::Log::Subscription subscription_;
};

using Hand = std::function<Stroke(engine::Engine&, Stroke)>;

/// Plays `level` from a fresh store in `workDir`, with or without its hint stroke (as `hand` draws it).
Attempt Play(const engine::GameDescription& game, int level, bool hint, const Hand& hand, double seconds,
             const fs::path& workDir) {
  fs::remove_all(workDir);
  fs::create_directories(workDir);
  engine::RunOptions options;
  options.dataDir = workDir / "data";
  options.level = level;
  options.hint = hint;
  options.hintHand = hand;
  options.seconds = seconds;
  options.now = "2026-01-01T12:00:00Z";  // the same day for every attempt
  options.drawAds = false;  // a store dialog over the level would take the stroke meant for it
  options.storeInMemory = true;  // each attempt starts from nothing and leaves nothing
  std::ostringstream errors;
  Attempt attempt;
  const WinWatch watch;
  attempt.ran = engine::RunHeadless(options, game, errors) == engine::kRunDone;
  attempt.won = attempt.ran && watch.won();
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

/// A hand's copy of the hint stroke, and how a report names it.
struct Copy {
  std::string how;
  Hand hand;
};

/// A seed for `key` that is the same on every machine (FNV-1a), so a level trembles alike wherever it is checked.
unsigned SeedOf(const std::string& key) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : key) hash = (hash ^ c) * 16777619u;
  return hash;
}

/// A player copies the hint by hand, never exactly: moved a little each way, begun or ended a
/// little early or late, trembling, drifting to and fro across it.
std::vector<Copy> CopiesByHand(const engine::GameDescription& game, const VerifyOptions& options, int level) {
  std::vector<Copy> copies;
  const auto copy = [&](std::ostringstream& how, std::function<Stroke(Stroke)> change) {
    copies.push_back({how.str(), [change](engine::Engine&, Stroke stroke) { return change(std::move(stroke)); }});
  };
  if (options.tolerance > 0.0) {
    const auto by = static_cast<float>(options.tolerance);
    const std::pair<const char*, engine::Vec2> moves[] = {
        {"up", {0.0f, by}}, {"down", {0.0f, -by}}, {"left", {-by, 0.0f}}, {"right", {by, 0.0f}}};
    for (const auto& [direction, shift] : moves) {
      std::ostringstream how;
      how << "moved " << options.tolerance << ' ' << direction;
      copy(how, [shift](Stroke stroke) { return Moved(std::move(stroke), shift); });
    }
  }
  if (options.reach > 0.0) {
    const auto by = static_cast<float>(options.reach);
    const std::pair<const char*, float> starts[] = {{"earlier", by}, {"later", -by}};
    for (const auto& [when, reach] : starts) {
      std::ostringstream how;
      how << "begun " << options.reach << ' ' << when;
      copy(how, [reach](Stroke stroke) { return WithStartReach(std::move(stroke), reach); });
    }
    const std::pair<const char*, float> ends[] = {{"sooner", -by}, {"further", by}};
    for (const auto& [when, reach] : ends) {
      std::ostringstream how;
      how << "ended " << options.reach << ' ' << when;
      copy(how, [reach](Stroke stroke) { return WithEndReach(std::move(stroke), reach); });
    }
  }
  if (options.tremble > 0.0) {
    const auto amplitude = static_cast<float>(options.tremble);
    std::ostringstream how;
    how << "trembling by " << options.tremble;
    const unsigned seed = SeedOf(game.LevelKey(level));
    copy(how, [amplitude, seed](Stroke stroke) { return Trembling(std::move(stroke), amplitude, seed); });
    std::ostringstream drifting;
    drifting << "wobbling by " << options.tremble;
    copy(drifting, [amplitude, seed](Stroke stroke) { return Wobbling(std::move(stroke), amplitude, seed); });
  }
  return copies;
}

/// Why the level is unfair to a hand-drawn copy of its hint, or empty.
std::string JudgeFairness(const engine::GameDescription& game, int level, const VerifyOptions& options,
                          const fs::path& workDir) {
  for (const Copy& copy : CopiesByHand(game, options, level)) {
    const Attempt attempt = Play(game, level, true, copy.hand, options.seconds, workDir);
    if (!attempt.ran) return "the run with its hint stroke " + copy.how + " did not finish: " + attempt.problem;
    if (!attempt.won) return "its hint stroke " + copy.how + " does not win (a line drawn by hand is never exact)";
  }
  return {};
}

/// The lazy stroke `index` of the placed level: from its start point (the level's first object)
/// towards the object tagged "Win_Flag". Empty without a flag.
Stroke LazyStrokeOfPlacedLevel(engine::Engine& engine, std::size_t index) {
  const engine::Object* flag = engine.world().FindWithTag("Win_Flag");
  const engine::Object* level = flag ? flag->parent() : nullptr;
  if (!level || level->childCount() == 0) return {};
  const engine::Vec3 car = level->child(0).transform().position();
  const engine::Vec3 foot = flag->transform().position();
  return LazyStrokes({car.x, car.y}, {foot.x, foot.y}).at(index).points;
}

/// Which lazy strokes win `level` though it does not allow them to (a level they win may not
/// need its idea), or empty.
std::string JudgeLaziness(const engine::GameDescription& game, int level, const VerifyOptions& options,
                          const fs::path& workDir) {
  std::string wins;
  const std::vector<LazyStroke> strokes = LazyStrokes({}, {1.0f, 0.0f});  // for their names
  const std::vector<std::string> allowed = game.LazyWinsAllowed(level);
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    if (std::find(allowed.begin(), allowed.end(), strokes[i].name) != allowed.end()) continue;
    const Hand lazy = [i](engine::Engine& engine, Stroke) { return LazyStrokeOfPlacedLevel(engine, i); };
    const Attempt attempt = Play(game, level, true, lazy, options.seconds, workDir);
    if (!attempt.ran) return "the run with the lazy stroke " + strokes[i].name + " did not finish: " + attempt.problem;
    if (attempt.won) wins += (wins.empty() ? "" : ", ") + strokes[i].name;
  }
  return wins.empty() ? "" : "it is won by the lazy stroke " + wins;
}

/// Why `level` fails, or empty when it passes; its attempts keep their stores in `workDir`.
std::string CheckLevel(const engine::GameDescription& game, int level, const VerifyOptions& options,
                       const fs::path& workDir) {
  std::string problem = game.CheckLevel(level);
  if (!problem.empty() || !game.LevelsArePlayable()) return problem;
  if (options.lazy) return JudgeLaziness(game, level, options, workDir);
  const Attempt withHint = Play(game, level, true, {}, options.seconds, workDir);
  const Attempt withoutLine = Play(game, level, false, {}, options.seconds, workDir);
  problem = Judge(withHint, withoutLine);
  if (problem.empty()) problem = JudgeFairness(game, level, options, workDir);
  return problem;
}

int DefaultJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

/// A private directory for the attempts' stores (not a name another user could guess and take
/// first), removed however the check ends.
class WorkDir {
 public:
  WorkDir() {
    std::string pattern = (fs::temp_directory_path() / "inkroad-verify-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      throw fs::filesystem_error("cannot make a private temporary directory", pattern,
                                 std::error_code(errno, std::generic_category()));
    }
    path_ = pattern;
  }
  ~WorkDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

/// A level checked in a process of its own: the game's statics and the engine are per process,
/// so levels run side by side without sharing anything.
struct Worker {
  pid_t pid;
  int level;
  int output;  ///< read end of the pipe the worker writes its verdict to
};

/// Starts a worker for `level`: it writes what is wrong with the level (nothing when it passes) and exits.
Worker StartWorker(int level, const std::function<std::string(int)>& check) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::system_error(errno, std::generic_category(), "verify-levels: pipe");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::system_error(errno, std::generic_category(), "verify-levels: fork");
  if (pid == 0) {
    ::close(pipeEnds[0]);
    std::string verdict;
    try {
      verdict = check(level);
    } catch (const std::exception& error) {
      verdict = std::string("the check stopped: ") + error.what();
    }
    for (std::size_t written = 0; written < verdict.size();) {
      const ssize_t n = ::write(pipeEnds[1], verdict.data() + written, verdict.size() - written);
      if (n <= 0) ::_exit(3);
      written += static_cast<std::size_t>(n);
    }
    ::_exit(0);  // no destructors, no flushing of what the parent had buffered
  }
  ::close(pipeEnds[1]);
  return {pid, level, pipeEnds[0]};
}

/// Reads a finished worker's verdict and reaps it.
std::string FinishWorker(const Worker& worker) {
  std::string verdict;
  char buffer[4096];
  for (ssize_t n; (n = ::read(worker.output, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    verdict.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(worker.output);
  int status = 0;
  while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return "the check crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the check ended without a verdict";
  return verdict;
}

/// Checks levels `from`..`to` in up to `jobs` workers at once, reporting them in level order.
void CheckInWorkers(int from, int to, int jobs, const std::function<std::string(int)>& check, std::ostream& out,
                    const std::function<void(int, const std::string&)>& report) {
  out.flush();  // a worker starts with a copy of whatever is buffered
  std::vector<Worker> running;
  std::map<int, std::string> done;
  int next = from, nextReported = from;
  while (nextReported <= to) {
    while (next <= to && static_cast<int>(running.size()) < jobs) running.push_back(StartWorker(next++, check));
    std::vector<pollfd> waiting;
    for (const Worker& worker : running) waiting.push_back({worker.output, POLLIN, 0});
    if (::poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), "verify-levels: poll");
    }
    // A worker's pipe becomes readable when it ends (its verdict is far smaller than a pipe holds).
    for (std::size_t i = waiting.size(); i-- > 0;) {
      if (waiting[i].revents == 0) continue;
      done[running[i].level] = FinishWorker(running[i]);
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (auto at = done.find(nextReported); at != done.end(); at = done.find(nextReported)) {
      report(nextReported++, at->second);
      done.erase(at);
    }
  }
}

/// A number from `least` to `most`. CLI::Range alone lets "nan" through, as no comparison with it
/// is true, and a check would then silently not be made.
CLI::Validator NumberFrom(double least, double most) {
  const CLI::Range range(least, most);
  return CLI::Validator(
      [range](std::string& value) {
        double number = 0.0;
        if (CLI::detail::lexical_cast(value, number) && std::isnan(number)) return "Value " + value + " is not a number";
        return range(value);
      },
      range.get_description());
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
      ->check(NumberFrom(0.1, 3600.0))
      ->capture_default_str();
  verify
      .add_option("--tolerance", options.tolerance,
                  "How far the hint stroke is moved each way and must still win (0: not checked)")
      ->type_name("UNITS")
      ->check(NumberFrom(0.0, 5.0))
      ->capture_default_str();
  verify
      .add_option("--reach", options.reach,
                  "How much shorter or longer at either end the hint stroke must still win (0: not checked)")
      ->type_name("UNITS")
      ->check(NumberFrom(0.0, 5.0))
      ->capture_default_str();
  verify
      .add_option("--tremble", options.tremble,
                  "How far a trembling hand jitters every point of the hint stroke, and a drifting hand carries it to and "
                  "fro across it; both copies must still win (0: not checked)")
      ->type_name("UNITS")
      ->check(NumberFrom(0.0, 1.0))
      ->capture_default_str();
  verify.add_option("--jobs", options.jobs, "Levels checked at once, each in a process of its own (default: one per core)")
      ->type_name("N")
      ->check(CLI::Range(1, 1024));
  verify.add_flag("--lazy", options.lazy,
                  "Instead: fail the levels won by a stroke drawn without reading them (flat from the car, lower, to "
                  "the screen's edge or higher; straight to, past or over the flag; flat at the flag's height; a low, "
                  "a high and a big arch), unless the level allows it");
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
  const WorkDir workDir;
  const int jobs = std::max(1, std::min(options.jobs.value_or(DefaultJobs()), to - from + 1));
  int failed = 0;
  int reported = 0;
  const auto report = [&](int level, const std::string& problem) {
    if (options.progress) errors << "\r\033[K";
    out << "level " << level << ": " << (problem.empty() ? "ok" : "FAIL: " + problem) << '\n';
    if (!problem.empty()) ++failed;
    ++reported;
    if (options.progress && level < to) errors << "verify-levels: " << reported << " of " << to - from + 1 << " levels checked" << std::flush;
  };
  const auto check = [&](int level) { return CheckLevel(game, level, options, workDir.path() / ("level-" + std::to_string(level))); };
  if (jobs == 1) {
    for (int level = from; level <= to; ++level) report(level, check(level));
  } else {
    CheckInWorkers(from, to, jobs, check, out, report);
  }
  const int checked = to - from + 1;
  out << checked << (checked == 1 ? " level" : " levels") << " checked, " << checked - failed << " passed, " << failed
      << " failed\n";
  return failed == 0 ? 0 : 1;
}

int RunVerifyLevels(const engine::GameDescription& game, const VerifyOptions& options) {
  VerifyOptions shown = options;
  shown.progress = ::isatty(STDERR_FILENO) != 0;
  return VerifyLevels(game, shown, std::cout, std::cerr);
}

}  // namespace app
