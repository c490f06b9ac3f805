#pragma once
// The trace of a headless run: every engine event as one JSON object per line, stamped with the
// run's time, `{"t": 1.25, "ev": "scene", "name": "gameScene"}`: the frames run so far at 60 a
// second, which a paused game (time scale 0) does not stop; never the wall clock, so the same run
// twice writes the same trace. Each line is written out as it happens.

#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/time/time.h"

namespace engine {

class TraceWriter {
 public:
  /// Writes every event emitted while it lives to `out`, stamped from `time`'s unscaled time.
  TraceWriter(std::ostream& out, const Time& time);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  /// Writes one event now (the runner's own, such as the final "end"), its fields in order.
  void Write(std::string_view ev, const nlohmann::ordered_json& fields);

  /// The game time as the trace writes it: seconds rounded to the millisecond.
  static double Stamp(double gameSeconds);

 private:
  template <class Json>
  void WriteLine(std::string_view ev, const Json& fields);

  std::ostream& out_;
  const Time& time_;
  Log::Subscription subscription_;
};

}  // namespace engine
