#pragma once
// Local notifications: reminders scheduled for a time on the device clock, kept in
// `notifications.json` in the data directory so that they outlive the run, cancelled by id or
// all at once. A desktop has no notification tray: a reminder whose time has come is delivered as
// a "notify" event (what "fire") and leaves the list. Scheduling and cancelling emit "notify" too.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point fireTime;
  std::string data;  ///< handed back when the app is opened from the notification
  bool operator==(const LocalNotification&) const = default;
};

class LocalNotifications {
 public:
  using Now = std::function<std::chrono::system_clock::time_point()>;

  static constexpr const char* kFileName = "notifications.json";  ///< in the data folder
  /// Reminder files larger than this are not read.
  static constexpr std::uintmax_t kLargestFile = 1u << 20;

  /// Reads the reminders kept by earlier runs. A damaged file is logged and moved aside to
  /// `notifications.json.damaged-N` (the first N not taken); one that is not a regular file of at most kLargestFile bytes
  /// is logged and left alone. Either way the list starts empty.
  LocalNotifications(std::filesystem::path dataDir, Now now);

  /// Starts the service for this run: cancels every pending reminder of the app.
  void Initialize();
  /// Adds a reminder (replacing one with the same id) and saves the list.
  void Schedule(LocalNotification notification);
  /// Removes the reminder with this id, if pending, and saves the list.
  void Cancel(int id);
  void CancelAll();
  const std::vector<LocalNotification>& pending() const { return pending_; }

  /// Called every frame: delivers the reminders whose time has come.
  void Poll();
  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  void Save() const;

  std::filesystem::path file_;
  Now now_;
  std::vector<LocalNotification> pending_;
};

}  // namespace engine
