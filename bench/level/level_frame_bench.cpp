// A real level as the headless runner plays it: its frame against Box2D's bare step of the same
// world, measured side by side in one run; the start of a run up to its first frame; and a drawn
// frame of the window's size against a cleared one.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/bare_box2d.h"
#include "bench/support/ratio.h"
#include "content/inkroad_game.h"
#include "engine/headless/engine_setup.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

const game::content::InkroadGame& Game() {
  static const game::content::InkroadGame game{INKROAD_CONTENT_DIR};
  return game;
}

/// A private data directory, removed at the end.
struct DataDir {
  DataDir() {
    std::string pattern = (fs::temp_directory_path() / "inkroad-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~DataDir() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

/// Level `level` placed and running headless, as `inkroad play --level N` starts it.
struct RunningLevel {
  RunningLevel(int level, engine::ScreenSize size = {}) {
    engine::EngineSetup setup;
    setup.dataDir = data.path / "data";
    setup.now = "2026-01-01T12:00:00Z";
    setup.size = size;
    engine::InstallEngine(engine, setup);
    Game().PrepareLevel(engine, level);
    render().SetScreenDrawing(false);
    engine::LoadFirstScene(engine, Game().BuildList(), Game().LevelScene());
  }
  engine::RenderSystem& render() { return engine.services().Get<engine::RenderSystem>(); }

  DataDir data;
  engine::Engine engine;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// One headless frame of the level against one bare Box2D step of its world at the same moment
/// (a frame holds 0.83 fixed steps on average). The bare copy is made afresh now and then and
/// stepped twice before it is timed, so that its contacts exist as the engine's do.
void BM_LevelFrameAgainstBareStep(benchmark::State& state) {
  RunningLevel level(static_cast<int>(state.range(0)));
  for (int i = 0; i < 60; ++i) level.engine.RunFrame(kFrame);  // the level settles in
  auto& physics = level.engine.services().Get<engine::PhysicsWorld>();
  std::unique_ptr<b2World> bare;
  double frameSeconds = 0.0, stepSeconds = 0.0;
  int sinceCopy = 0;
  for (auto _ : state) {
    if (!bare || ++sinceCopy == 60) {
      state.PauseTiming();
      bare = bench::CloneBare(physics.box2d());
      bench::StepBare(*bare, engine::Time::kFixedDeltaTime);
      bench::StepBare(*bare, engine::Time::kFixedDeltaTime);
      sinceCopy = 0;
      state.ResumeTiming();
    }
    const auto t0 = Clock::now();
    bench::StepBare(*bare, engine::Time::kFixedDeltaTime);
    const auto t1 = Clock::now();
    level.engine.RunFrame(kFrame);
    const auto t2 = Clock::now();
    stepSeconds += Seconds(t1 - t0);
    frameSeconds += Seconds(t2 - t1);
  }
  bench::ReportRatio(state, "frame", frameSeconds, "bare_step", stepSeconds);
}
BENCHMARK(BM_LevelFrameAgainstBareStep)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

/// From nothing to the first frame of level 1: the engine's services, the level scene loaded
/// and placed, one frame.
void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  Game();  // the content is read once per process, as by verify-levels
  for (auto _ : state) {
    auto level = std::make_unique<RunningLevel>(1);
    level->engine.RunFrame(kFrame);
    state.PauseTiming();
    level.reset();  // tearing down is not part of starting
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

/// Level 20 drawn at the window's size, against clearing the same screen, in the same run.
void BM_DrawnFrameAgainstClearedAt540x1110(benchmark::State& state) {
  RunningLevel level(20, {540, 1110});
  for (int i = 0; i < 60; ++i) level.engine.RunFrame(kFrame);
  engine::RenderSystem& render = level.render();
  double drawnSeconds = 0.0, clearedSeconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    render.painter().Clear({1, 1, 1, 1});
    const auto t1 = Clock::now();
    render.DrawScreenOnce();
    render.RenderFrame(level.engine.world());
    const auto t2 = Clock::now();
    clearedSeconds += Seconds(t1 - t0);
    drawnSeconds += Seconds(t2 - t1);
  }
  bench::ReportRatio(state, "drawn", drawnSeconds, "cleared", clearedSeconds);
}
BENCHMARK(BM_DrawnFrameAgainstClearedAt540x1110)->Unit(benchmark::kMicrosecond);

}  // namespace
