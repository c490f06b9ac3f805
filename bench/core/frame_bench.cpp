// The cost of one frame of the engine core: a scene of 1,000 objects with three components each,
// against an empty frame measured in the same run.

#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"

namespace {

// Trivial bodies: what is measured is the frame loop reaching each component, not their work.
template <int N>
class Busy : public engine::Component {
 public:
  void Update() override { benchmark::DoNotOptimize(++calls_); }
  void LateUpdate() override { benchmark::DoNotOptimize(++calls_); }
  void FixedUpdate() override { benchmark::DoNotOptimize(++calls_); }

 private:
  int calls_ = 0;
};

constexpr float kFrame = 1.0f / 60.0f;

/// Runs frames of a world with `objects` objects of three components each.
void RunFrames(benchmark::State& state, int objects) {
  engine::Engine engine;
  engine::Scene scene("bench", 0, engine.world());
  for (int i = 0; i < objects; ++i) {
    engine::Object& object = scene.CreateObject("o");
    object.AddComponent<Busy<0>>();
    object.AddComponent<Busy<1>>();
    object.AddComponent<Busy<2>>();
  }
  engine.RunFrame(kFrame);  // everything starts
  for (auto _ : state) engine.RunFrame(kFrame);
  state.counters["components"] = static_cast<double>(objects * 3);
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(BM_EmptyFrame);

void BM_Frame1000ObjectsThreeComponents(benchmark::State& state) { RunFrames(state, 1000); }
BENCHMARK(BM_Frame1000ObjectsThreeComponents);

/// Both in one measurement, so that the ratio comes from the same run and machine state.
void BM_FrameRatioToEmpty(benchmark::State& state) {
  engine::Engine empty;
  engine::Engine full;
  engine::Scene scene("bench", 0, full.world());
  for (int i = 0; i < 1000; ++i) {
    engine::Object& object = scene.CreateObject("o");
    object.AddComponent<Busy<0>>();
    object.AddComponent<Busy<1>>();
    object.AddComponent<Busy<2>>();
  }
  empty.RunFrame(kFrame);
  full.RunFrame(kFrame);
  using Clock = std::chrono::steady_clock;
  Clock::duration emptyTime{}, fullTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    empty.RunFrame(kFrame);
    const auto t1 = Clock::now();
    full.RunFrame(kFrame);
    const auto t2 = Clock::now();
    emptyTime += t1 - t0;
    fullTime += t2 - t1;
  }
  const double emptyNs = std::chrono::duration<double, std::nano>(emptyTime).count();
  const double fullNs = std::chrono::duration<double, std::nano>(fullTime).count();
  const double n = static_cast<double>(state.iterations());
  state.counters["empty_ns"] = emptyNs / n;
  state.counters["full_ns"] = fullNs / n;
  state.counters["full_over_empty"] = emptyNs > 0.0 ? fullNs / emptyNs : 0.0;
}
BENCHMARK(BM_FrameRatioToEmpty);

}  // namespace
