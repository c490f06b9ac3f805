#include "engine/headless/runner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/headless/engine_setup.h"
#include "engine/headless/script.h"
#include "engine/headless/script_player.h"
#include "engine/base/shown_number.h"
#include "engine/headless/trace.h"
#include "engine/prefs/kept_values.h"
#include "engine/platform/application.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

template <class... Calls>
struct Overloaded : Calls... {
  using Calls::operator()...;
};

constexpr int kFramesPerSecond = 60;
constexpr double kHintStart = 0.5;  ///< game seconds at which the hint stroke is pressed

/// The number of whole frames after which game time has reached `seconds`.
long long FrameAt(double seconds) {
  return std::max(0LL, static_cast<long long>(std::ceil(seconds * kFramesPerSecond - 1e-6)));
}

/// Writes a `--set` value to the store, with the value's own type.
void WriteSetting(PrefsStore& store, const Setting& setting) {
  std::visit(Overloaded{[&](int value) { store.SetInt(setting.key, value); },
                        [&](float value) { store.SetFloat(setting.key, value); },
                        [&](const std::string& value) { store.SetString(setting.key, value); }},
             setting.value);
}

/// Writes a PNG of the screen as last drawn; answers what went wrong, or empty.
std::string WriteScreenshot(Engine& engine, const std::filesystem::path& file) {
  try {
    engine.services().Get<RenderSystem>().WritePng(file);
    return {};
  } catch (const ImageError& error) {
    return std::string("--screenshot: ") + error.what();
  }
}

/// An option value or the script was bad: nothing ran.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

EngineSetup SetupFor(const RunOptions& options, const GameDescription& game) {
  return EngineSetup{.headless = true,
                     .dataDir = options.dataDir,
                     .seed = options.seed,
                     .now = options.now,
                     .ads = options.ads,
                     .size = options.size,
                     .drawAds = options.drawAds,
                     .storeInMemory = options.storeInMemory,
                     .keptValues = &game};
}

/// One headless run, from checked options to the final "end" event.
class Run {
 public:
  Run(const RunOptions& options, const GameDescription& game, std::ostream& errors)
      : options_(options), game_(game), errors_(errors) {}

  int Execute() {
    std::vector<script::TimedAction> script = ReadScript();
    CheckOptions();
    std::ostream* trace = OpenTrace();
    if (options_.tracePath && !trace) return kRunFailed;

    Engine engine;
    std::optional<TraceWriter> writer;
    if (trace) writer.emplace(*trace, engine.time());
    try {
      InstallEngine(engine, SetupFor(options_, game_));
    } catch (const RenderError& error) {
      Fail(std::string("cannot draw headless: ") + error.what());
      return kRunFailed;
    }
    if (options_.level) game_.PrepareLevel(engine, *options_.level);
    PrefsStore& store = engine.services().Get<PrefsStore>();
    for (const Setting& setting : options_.settings) WriteSetting(store, setting);

    ScriptPlayer player(engine);
    for (script::TimedAction& timed : script) pending_.emplace(FrameAt(timed.time), std::move(timed));
    // The screen is drawn only for the frames a screenshot is taken of (from the first frame on,
    // the one that loads the first scene): drawing 1080x2220 in software is most of a frame's
    // cost, and nothing else reads the screen.
    RenderSystem& render = engine.services().Get<RenderSystem>();
    render.SetScreenDrawing(false);
    LoadFirstScene(engine, game_.BuildList(), StartScene());

    const long long frames = FrameAt(options_.seconds);
    for (long long done = 0; done < frames; ++done) {
      if (options_.hint && done == FrameAt(kHintStart)) PlanHint(engine, done);
      ApplyDue(player, done);
      if (ScreenshotDue(done + 1)) render.DrawScreenOnce();
      engine.RunFrame(1.0f / kFramesPerSecond);
      TakeDueScreenshots(engine, done + 1);
      if (engine.services().Get<Application>().quitRequested()) break;  // the game quit itself
    }

    engine.NotifyQuit();  // the last save
    // Kept in memory only (no file could be made or used) is as unsaved as a failed write.
    if (store.hasUnsavedChanges() || (!options_.storeInMemory && !store.isPersistent())) {
      Fail("saved store: this run's changes could not be saved (the log says why)");
    }
    if (writer) {
      writer->Write("end", EndFields(engine));
      writer.reset();  // whatever the teardown emits is not part of the run
      if (!trace->flush()) Fail("--trace: could not write all of " + *options_.tracePath);
    }
    return failed_ ? kRunFailed : kRunDone;
  }

 private:
  std::vector<script::TimedAction> ReadScript() const {
    if (!options_.scriptPath) return {};
    const std::string& path = *options_.scriptPath;
    try {
      if (path == "-") return script::Parse(std::cin, path, CheckAdsModes);
      return script::ParseFile(path, CheckAdsModes);
    } catch (const script::ScriptError& error) {
      throw BadRequest("--script: " + std::string(error.what()));
    }
  }

  void CheckOptions() const {
    if (!(options_.seconds >= 0.0 && options_.seconds <= script::kLatestTime)) {
      throw BadRequest("--seconds: " + ShownNumber(options_.seconds) + " is not a number of seconds from 0 to " +
                       ShownNumber(script::kLatestTime));
    }
    for (const Setting& setting : options_.settings) CheckSetting(setting);
    if (options_.level && *options_.level < 1) {
      throw BadRequest("--level: " + std::to_string(*options_.level) + " is not a level number (1 or more)");
    }
    for (const ScreenshotRequest& shot : options_.screenshots) {
      if (!(shot.time >= 0.0 && shot.time <= options_.seconds)) {
        throw BadRequest("--screenshot " + ShownNumber(shot.time) + ":" + shot.file.string() + ": the run ends at " +
                         ShownNumber(options_.seconds) + " s");
      }
    }
    const std::string scene = StartScene();
    const auto scenes = game_.BuildList();
    if (std::none_of(scenes.begin(), scenes.end(), [&](const SceneDefinition& s) { return s.name == scene; })) {
      std::string known;
      for (const SceneDefinition& s : scenes) known += (known.empty() ? "" : ", ") + s.name;
      throw BadRequest("--scene: no scene named '" + scene + "' (the scenes are " + known + ")");
    }
    try {
      CheckSetup(SetupFor(options_, game_));
    } catch (const std::invalid_argument& error) {
      throw BadRequest(error.what());
    }
  }

  /// A `--set` value must be of the type the game keeps under its key, and one it could have saved.
  void CheckSetting(const Setting& setting) const {
    if (const std::string problem = ProblemWith(game_, setting.key, setting.value); !problem.empty()) {
      throw BadRequest("--set " + setting.key + "=" + setting.given + ": " + problem);
    }
  }

  std::string StartScene() const {
    if (options_.scene) return *options_.scene;
    if (options_.level) return game_.LevelScene();
    const auto scenes = game_.BuildList();
    return scenes.empty() ? std::string() : scenes.front().name;
  }

  /// The trace's stream, or nullptr without --trace or when the file cannot be written.
  std::ostream* OpenTrace() {
    if (!options_.tracePath) return nullptr;
    if (*options_.tracePath == "-") return &std::cout;
    traceFile_.open(*options_.tracePath, std::ios::trunc);
    if (!traceFile_) {
      errors_ << "inkroad: --trace: cannot write " << *options_.tracePath << '\n';
      return nullptr;
    }
    return &traceFile_;
  }

  /// The hint stroke is pressed at its first point, followed one point per frame, and released.
  void PlanHint(Engine& engine, long long frame) {
    std::vector<Vec2> stroke = game_.HintStroke(engine);
    if (stroke.empty()) {
      Log::Error("--hint: the running scene has no placed level with a hint stroke");
      return;
    }
    if (options_.hintHand) stroke = options_.hintHand(engine, std::move(stroke));
    if (stroke.empty()) return;
    const int line = 0;  // not from the script
    pending_.emplace(frame, script::TimedAction{kHintStart, script::PointerDown{stroke.front()}, line});
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      pending_.emplace(frame + static_cast<long long>(i),
                       script::TimedAction{kHintStart, script::PointerMove{stroke[i]}, line});
    }
    pending_.emplace(frame + static_cast<long long>(stroke.size()),
                     script::TimedAction{kHintStart, script::PointerUp{}, line});
  }

  void ApplyDue(ScriptPlayer& player, long long frame) {
    while (!pending_.empty() && pending_.begin()->first <= frame) {
      const script::TimedAction timed = std::move(pending_.begin()->second);
      pending_.erase(pending_.begin());
      player.Apply(timed.action);
    }
  }

  /// A screenshot is of the first frame drawn at or after its time.
  bool ScreenshotDue(long long framesDone) const {
    return std::any_of(options_.screenshots.begin(), options_.screenshots.end(),
                       [&](const ScreenshotRequest& shot) { return std::max(1LL, FrameAt(shot.time)) == framesDone; });
  }
  void TakeDueScreenshots(Engine& engine, long long framesDone) {
    for (const ScreenshotRequest& shot : options_.screenshots) {
      if (std::max(1LL, FrameAt(shot.time)) != framesDone) continue;
      if (const std::string problem = WriteScreenshot(engine, shot.file); !problem.empty()) Fail(problem);
    }
  }

  nlohmann::ordered_json EndFields(Engine& engine) const {
    const Scene* scene = engine.scenes().activeScene();
    nlohmann::ordered_json fields;
    fields["scene"] = scene ? scene->name() : "";
    fields["prefs"] = engine.services().Get<PrefsStore>().AllAsJson();
    return fields;
  }

  void Fail(const std::string& problem) {
    errors_ << "inkroad: " << problem << '\n';
    failed_ = true;
  }

  const RunOptions& options_;
  const GameDescription& game_;
  std::ostream& errors_;
  std::multimap<long long, script::TimedAction> pending_;  ///< by the frame count they wait for
  std::ofstream traceFile_;
  bool failed_ = false;
};

}  // namespace

int RunHeadless(const RunOptions& options, const GameDescription& game, std::ostream& errors) {
  try {
    return Run(options, game, errors).Execute();
  } catch (const BadRequest& error) {
    errors << "inkroad: " << error.what() << '\n';
    return kRunBadRequest;
  }
}

}  // namespace engine
