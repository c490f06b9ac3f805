#pragma once
// The analytics service: design, progression and resource events, each appended as one JSON line
// to `analytics.jsonl` in the data directory and emitted as a trace event ("design",
// "progression", "resource").
//
// Sending never blocks and never fails for the caller: lines wait in memory and are written at the
// end of the frame; a line that cannot be written stays queued for the next try, and the problem
// is logged once until a write succeeds again.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlow { Source = 1, Sink = 2 };  ///< gained, spent

class Analytics {
 public:
  /// Stamps each line with `now()` when given.
  using Now = std::function<std::chrono::system_clock::time_point()>;
  static constexpr const char* kFileName = "analytics.jsonl";  ///< in the data folder
  static constexpr std::size_t kMaxWaitingLines = 10000;  ///< beyond this the oldest are dropped, with a log line

  Analytics(std::filesystem::path dataDir, Now now = {});
  ~Analytics();  ///< writes what is still waiting

  /// An event id of colon-separated parts ("Game:HomeBtnPressed"), with an optional value.
  void DesignEvent(std::string_view id, std::optional<float> value = std::nullopt);
  /// A status and up to three parts ("Game", "Level7"); empty parts are left out.
  void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2 = {},
                        std::string_view part3 = {});
  void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                     std::string_view itemId);
  /// Marks the service started: true the first time, false after (the start-up component sits in
  /// every scene, but the service starts once per run).
  bool Initialize();

  /// The engine's own custom analytics event (a line in the file only).
  void CustomEvent(std::string_view name);

  /// Appends the waiting lines to the file.
  void Flush();
  const std::filesystem::path& file() const { return file_; }

 private:
  void Append(nlohmann::json line);

  std::filesystem::path file_;
  Now now_;
  std::vector<std::string> waiting_;
  bool failing_ = false;  ///< the last write failed (logged once)
  bool initialized_ = false;
};

std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view ResourceFlowName(ResourceFlow flow);

}  // namespace engine
