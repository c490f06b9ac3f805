#pragma once
// The engine's diagnostic log and event stream.
//
// Every log line of the game and every notable event (a store write, a sound, an ad, a toast, ...)
// is one JSON object with an "ev" field. Listeners (the console, the headless trace, tests)
// subscribe for as long as their Subscription lives; with no listener, events go nowhere.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/subscription.h"

namespace engine {

class Log {
 public:
  using Listener = std::function<void(const nlohmann::json& event)>;

  /// Keeps a listener registered; dropping it unregisters.
  using Subscription = engine::Subscription;

  /// A "log" event with this text.
  static void Info(std::string_view text);
  /// A "log" event that is also written to standard error whoever listens: something went wrong.
  static void Error(std::string_view text);
  /// Any event: `fields` is a JSON object to which "ev" is added.
  static void Emit(std::string_view ev, nlohmann::json fields = nlohmann::json::object());

  /// Listens to every event until the returned subscription is dropped.
  [[nodiscard]] static Subscription Listen(Listener listener);
};

/// Collects the text of every "log" event while it lives (for tests and tools).
class LogCapture {
 public:
  LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;  ///< some line contains `text`
 private:
  std::vector<std::string> lines_;
  Log::Subscription subscription_;
};

}  // namespace engine
