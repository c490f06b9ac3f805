#include "engine/headless/trace.h"

#include <cmath>

namespace engine {

TraceWriter::TraceWriter(std::ostream& out, const Time& time)
    : out_(out), time_(time), subscription_(Log::Listen([this](const nlohmann::json& event) {
        WriteLine(event.value("ev", "log"), event);
      })) {}

TraceWriter::~TraceWriter() { out_.flush(); }

double TraceWriter::Stamp(double gameSeconds) { return std::round(gameSeconds * 1000.0) / 1000.0; }

void TraceWriter::Write(std::string_view ev, const nlohmann::ordered_json& fields) { WriteLine(ev, fields); }

template <class Json>
void TraceWriter::WriteLine(std::string_view ev, const Json& fields) {
  // "t" and "ev" lead every line so a reader scanning by eye finds them at once.
  nlohmann::ordered_json line;
  // The run's clock: frames at 60 a second, as script times, --seconds and --screenshot count
  // them, so a paused game (time scale 0) does not stop it.
  line["t"] = Stamp(time_.unscaledTime);
  line["ev"] = ev;
  for (const auto& [key, value] : fields.items()) {
    if (key != "t" && key != "ev") line[key] = value;
  }
  // A log text that is not UTF-8 must not end the run: such bytes are replaced.
  // Each line is out as it happens: a run that is killed or crashes keeps its trace so far.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

}  // namespace engine
