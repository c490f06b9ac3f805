#pragma once
// Benchmarks report a ratio of two timings taken in the same run, so that it holds whatever the
// machine's speed and load.

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Sets the counters `<measured>_us` and `<baseline>_us` (microseconds per repeat, each
/// iteration timing `count` repeats of both) and `<measured>_over_<baseline>`.
inline void ReportRatio(benchmark::State& state, const std::string& measured, double measuredSeconds,
                        const std::string& baseline, double baselineSeconds, double count = 1.0) {
  const double per = 1e6 / (static_cast<double>(state.iterations()) * count);
  state.counters[measured + "_us"] = measuredSeconds * per;
  state.counters[baseline + "_us"] = baselineSeconds * per;
  state.counters[measured + "_over_" + baseline] = baselineSeconds > 0.0 ? measuredSeconds / baselineSeconds : 0.0;
}

}  // namespace bench
