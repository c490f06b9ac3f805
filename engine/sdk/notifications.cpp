/*
 * Keeps a list of pending reminders in memory and mirrors it to a JSON file, so they outlast a
 * run. The constructor loads the file; Schedule, Cancel, CancelAll and Poll change the list and
 * rewrite the file whole through Save. Poll is what makes a reminder fire, by comparing its time
 * with the clock, and firing here means emitting a "notify" trace event.
 */
#include "engine/sdk/notifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/device_time.h"
#include "engine/prefs/set_aside.h"
#include "engine/sdk/small_file.h"

namespace engine {
namespace {

nlohmann::json Describe(const LocalNotification& n, const char* what) {
  return {{"what", what}, {"id", n.id}, {"title", n.title}, {"text", n.text}, {"at", FormatUtc(n.fireTime)}};
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path dataDir, Now now)
    : file_(std::move(dataDir) / kFileName), now_(std::move(now)) {
  Load();
}

// Reminders loaded from the last run are dropped here too, with a "cancel" event apiece.
void LocalNotifications::Initialize() { CancelAll(); }

void LocalNotifications::Schedule(LocalNotification notification) {
  // An id is pending at most once: scheduling id 7 again replaces the earlier one, without a
  // "cancel" event.
  std::erase_if(pending_, [&](const LocalNotification& n) { return n.id == notification.id; });
  Log::Emit("notify", Describe(notification, "schedule"));
  pending_.push_back(std::move(notification));
  Save();
}

void LocalNotifications::Cancel(int id) {
  const auto found = std::find_if(pending_.begin(), pending_.end(), [id](const auto& n) { return n.id == id; });
  if (found == pending_.end()) return;
  Log::Emit("notify", Describe(*found, "cancel"));
  pending_.erase(found);
  Save();
}

void LocalNotifications::CancelAll() {
  if (pending_.empty()) return;
  for (const LocalNotification& n : pending_) Log::Emit("notify", Describe(n, "cancel"));
  pending_.clear();
  Save();
}

void LocalNotifications::Poll() {
  if (pending_.empty()) return;  // nothing to read the clock for
  const auto now = now_();
  std::vector<LocalNotification> due;
  std::erase_if(pending_, [&](const LocalNotification& n) {
    // A reminder due exactly now fires, and so does one whose time passed while the game was
    // closed. Due ones fire in list order, not by time.
    if (n.fireTime > now) return false;
    due.push_back(n);
    return true;
  });
  if (due.empty()) return;
  for (const LocalNotification& n : due) Log::Emit("notify", Describe(n, "fire"));
  // Saved after the events, so a stop between the two makes them fire again on the next run.
  Save();
}

void LocalNotifications::Load() {
  const SmallFile found = ReadSmallFile(file_, kLargestFile);
  if (found.kind == SmallFile::Kind::Missing) return;  // none kept yet
  // The unreadable file is left in place here, unlike a damaged one, which is moved aside.
  if (found.kind == SmallFile::Kind::Refused) {
    Log::Error("notifications: " + file_.string() + " cannot be read (" + found.problem +
               "); starting with no reminders");
    return;
  }
  try {
    const nlohmann::json document = nlohmann::json::parse(found.text);
    for (const auto& entry : document.at("notifications")) {
      // "data" may be absent and becomes empty. The other fields are required, and one bad entry
      // throws away the whole list.
      pending_.push_back({entry.at("id").get<int>(), entry.at("title").get<std::string>(),
                          entry.at("text").get<std::string>(),
                          ReadDeviceTime(entry.at("fireTime").get<std::string>()).utc,
                          entry.value("data", std::string())});
    }
  } catch (const std::exception& error) {
    // Entries read before the bad one are already in the list, so they are removed.
    pending_.clear();
    const SetAsideResult moved = MoveAside(file_);
    const auto* aside = std::get_if<std::filesystem::path>(&moved);
    Log::Error("notifications: " + file_.string() + " is damaged (" + error.what() + "); " +
               (aside ? "moved it to " + aside->string() : "could not move it aside (" + std::get<std::string>(moved) + ")") +
               "; starting with no reminders");
  }
}

// An empty list is written too; otherwise cancelled reminders would come back at the next load.
void LocalNotifications::Save() const {
  nlohmann::json list = nlohmann::json::array();
  for (const LocalNotification& n : pending_) {
    list.push_back({{"id", n.id}, {"title", n.title}, {"text", n.text}, {"fireTime", FormatUtc(n.fireTime)},
                    {"data", n.data}});
  }
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  // Written beside and renamed over, so a crash mid-write never leaves half a list.
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  const std::string text = nlohmann::json{{"notifications", std::move(list)}}.dump(2) + '\n';
  if (const auto problem = WriteSmallFile(temporary, text, /*append=*/false)) {
    Log::Error("notifications: cannot write " + temporary.string() + ": " + *problem);
    // The old file stays as it was, while memory keeps the change for the next Save to write.
    return;
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, file_, renameError);
  if (renameError) Log::Error("notifications: cannot replace " + file_.string() + ": " + renameError.message());
}

}  // namespace engine
