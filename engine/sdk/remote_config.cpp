/*
 * Answers string lookups from two maps, with values set at run time shadowing those from the file,
 * and keeps the file map current by polling. CheckFile compares the stamp, then the text, then the
 * parsed values, and replaces the map only when a change gets through all three. Listeners run
 * from the main thread queue, so they see the values in force when the queue runs them.
 */
#include "engine/sdk/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/sdk/main_thread_queue.h"

namespace engine {
namespace {

/// The values of a flat JSON object of strings, or why the text is not one.
std::map<std::string, std::string, std::less<>> ParseValues(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  if (!document.is_object()) throw std::invalid_argument("not a JSON object");
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) throw std::invalid_argument("the value of \"" + key + "\" is not a string");
    // One value that is not a string rejects the whole document, so a file is never half applied.
    values[key] = value.get<std::string>();
  }
  return values;
}

}  // namespace

RemoteConfig::RemoteConfig(std::filesystem::path dataDir, MainThreadQueue& queue)
    : file_(std::move(dataDir) / kFileName), queue_(queue) {}

std::string RemoteConfig::GetRemoteValue(std::string_view key, std::string_view defaultValue) const {
  if (const auto set = setValues_.find(key); set != setValues_.end()) return set->second;
  if (const auto read = fileValues_.find(key); read != fileValues_.end()) return read->second;
  return std::string(defaultValue);
}

void RemoteConfig::SetRemote(std::string key, std::string value) {
  setValues_[std::move(key)] = std::move(value);
  FireChanged();
}

RemoteConfig::Subscription RemoteConfig::OnChanged(std::function<void()> listener) {
  auto slot = std::make_shared<Listener>(Listener{std::move(listener)});
  listeners_.push_back(slot);
  return Subscription(slot);
}

void RemoteConfig::Poll(double seconds) {
  // The 1e-9 absorbs rounding: 0.9999999999 s after the last check counts as due.
  if (lastCheck_ && seconds - *lastCheck_ < kCheckInterval - 1e-9) return;
  lastCheck_ = seconds;
  CheckFile();
}

void RemoteConfig::CheckFile() {
  const std::optional<FileStamp> stamp = StampOf(file_);
  if (looked_ && stamp == lastStamp_) return;  // unchanged: not read again
  looked_ = true;
  // Taken before the read, so a write landing in between shows as a new stamp at the next look.
  lastStamp_ = stamp;
  const SmallFile found = ReadSmallFile(file_, kLargestFile);
  if (found.kind == SmallFile::Kind::Refused) {
    Log::Error("remote configuration: " + file_.string() + " cannot be read (" + found.problem +
               "); keeping the values read before");
    return;
  }
  const std::optional<std::string> text =
      found.kind == SmallFile::Kind::Read ? std::optional<std::string>(found.text) : std::nullopt;
  if (text == lastText_) return;
  const bool firstLook = !lastText_.has_value();
  // Kept before parsing, so malformed text is logged once even if the file is touched again.
  lastText_ = text;
  std::map<std::string, std::string, std::less<>> values;
  if (text) {
    try {
      values = ParseValues(*text);
    } catch (const std::exception& error) {
      Log::Error("remote configuration: " + file_.string() + " is malformed (" + error.what() +
                 "); keeping the values read before");
      return;
    }
  }
  // A first file holding {} equals the empty map but still fires.
  if (values == fileValues_ && !(firstLook && text)) return;
  fileValues_ = std::move(values);
  FireChanged();
}

void RemoteConfig::FireChanged() {
  queue_.Post([this] {
    std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
    // A listener may subscribe another, growing listeners_, so the loop walks a copy.
    const auto snapshot = listeners_;
    for (const auto& weak : snapshot) {
      if (auto listener = weak.lock()) listener->call();
    }
  });
}

}  // namespace engine
