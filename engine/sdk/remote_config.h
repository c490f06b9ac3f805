#pragma once
// Remote configuration of the analytics service: string values by key, read from
// `remote_config.json` in the data directory (one flat JSON object of strings), checked for a
// change about once a second, and set by scripts. A change, and the first good read, fire the
// change notification at a later frame. The file is read again only when it changed (its size,
// time or identity), and only when it is a regular file of at most kLargestFile bytes. A malformed
// or unreadable file is logged once and ignored: the values read before stay in force.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/sdk/small_file.h"

namespace engine {

class MainThreadQueue;

class RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote_config.json";  ///< in the data folder
  static constexpr double kCheckInterval = 1.0;  ///< seconds between looks at the file
  static constexpr std::uintmax_t kLargestFile = 1u << 20;

  /// Keeps a change listener registered; dropping it unregisters.
  using Subscription = engine::Subscription;

  RemoteConfig(std::filesystem::path dataDir, MainThreadQueue& queue);

  /// The value of `key`: one set at run time, else the file's, else `defaultValue`.
  std::string GetRemoteValue(std::string_view key, std::string_view defaultValue) const;
  /// Sets a value for the rest of the run (over the file's) and fires the notification.
  void SetRemote(std::string key, std::string value);
  /// Runs `listener` after every change until the subscription is dropped.
  [[nodiscard]] Subscription OnChanged(std::function<void()> listener);

  /// Called every frame with the unscaled time: rereads the file when a check is due.
  void Poll(double seconds);
  /// Rereads the file now.
  void CheckFile();
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Listener {
    std::function<void()> call;
  };
  void FireChanged();

  std::filesystem::path file_;
  MainThreadQueue& queue_;
  std::optional<double> lastCheck_;
  bool looked_ = false;                  ///< the file has been looked at once
  std::optional<FileStamp> lastStamp_;   ///< the file at the last look (nullopt: no file)
  std::optional<std::string> lastText_;  ///< the file's text at the last check (nullopt: no file)
  std::map<std::string, std::string, std::less<>> fileValues_;
  std::map<std::string, std::string, std::less<>> setValues_;
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace engine
