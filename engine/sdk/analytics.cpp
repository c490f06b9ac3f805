/*
 * Turns game events into JSON lines and writes them to a file in batches. An event call builds its
 * object and passes it to Append, which stamps and queues it; most also emit a trace event on the
 * way. Flush joins the queue into one append and empties it only on success, so a failed batch is
 * tried again at the next Flush or in the destructor.
 */
#include "engine/sdk/analytics.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/platform/device_time.h"
#include "engine/sdk/small_file.h"

namespace engine {

std::string_view ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Start";
}

std::string_view ResourceFlowName(ResourceFlow flow) { return flow == ResourceFlow::Sink ? "Sink" : "Source"; }

Analytics::Analytics(std::filesystem::path dataDir, Now now)
    : file_(std::move(dataDir) / kFileName), now_(std::move(now)) {}

Analytics::~Analytics() { Flush(); }

void Analytics::DesignEvent(std::string_view id, std::optional<float> value) {
  nlohmann::json line = {{"event", "design"}, {"id", id}};
  if (value) line["value"] = *value;
  Log::Emit("design", {{"id", id}});
  Append(std::move(line));
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                 std::string_view part3) {
  nlohmann::json parts = nlohmann::json::array();
  // Skipping an empty part closes the gap: "Game", "", "3" is stored as ["Game","3"], so a
  // position in the array does not tell which argument it came from.
  for (std::string_view part : {part1, part2, part3}) {
    if (!part.empty()) parts.push_back(part);
  }
  Log::Emit("progression", {{"status", ProgressionStatusName(status)}, {"mode", part1}, {"level", part2}});
  Append({{"event", "progression"}, {"status", ProgressionStatusName(status)}, {"parts", std::move(parts)}});
}

void Analytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                              std::string_view itemId) {
  nlohmann::json fields = {{"flow", ResourceFlowName(flow)}, {"currency", currency}, {"amount", amount},
                           {"itemType", itemType},           {"itemId", itemId}};
  Log::Emit("resource", fields);
  // Added after the emit, so the trace event's fields do not carry this key.
  fields["event"] = "resource";
  Append(std::move(fields));
}

void Analytics::CustomEvent(std::string_view name) { Append({{"event", "custom"}, {"name", name}}); }

void Analytics::Append(nlohmann::json line) {
  // The time is that of queuing, not of the later write.
  if (now_) line["time"] = FormatUtc(now_());
  // At the limit one line goes out before one comes in, so the queue stays at kMaxWaitingLines.
  if (waiting_.size() >= kMaxWaitingLines) {
    waiting_.erase(waiting_.begin());
    Log::Error("analytics: too many events waiting to be written; dropped the oldest");
  }
  waiting_.push_back(line.dump());
}

void Analytics::Flush() {
  if (waiting_.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::string text;
  for (const std::string& line : waiting_) text += line + '\n';
  if (const auto problem = WriteSmallFile(file_, text, /*append=*/true)) {
    // failing_ holds back repeats until a write succeeds and clears it.
    if (!failing_) Log::Error("analytics: cannot write " + file_.string() + ": " + *problem + "; events are kept until it can");
    failing_ = true;
    return;
  }
  failing_ = false;
  waiting_.clear();
}

bool Analytics::Initialize() { return !std::exchange(initialized_, true); }

}  // namespace engine
