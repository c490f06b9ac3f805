/*
 * Answers every read from a map in memory and keeps beside it a record of what the file still
 * lacks: the touched keys, a pending clear and the time of the oldest unsaved change. Setters and
 * deletes update the map and that record together; Flush passes both to PrefsFile and resets the
 * record once they are written. Flush does nothing while oldestUnsaved_ is empty, so a change that
 * skips setting it would not be saved.
 */
#include "engine/prefs/prefs_store.h"

#include <atomic>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

template <class T>
const T* Find(const PrefsMap& values, std::string_view key) {
  const auto found = values.find(key);
  // A key of another type gives nullptr just as a missing one does, because get_if does not
  // convert: a stored int 3 read through GetFloat answers the default.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::atomic<std::uint64_t> theLastRevision{0};  ///< shared by every store, so that no two have the same

}  // namespace

void PrefsStore::NoteChange() { revision_ = ++theLastRevision; }

std::uint64_t PrefsStore::latestRevision() { return theLastRevision.load(std::memory_order_relaxed); }

PrefsStore::PrefsStore() : clock_(Clock::now) { NoteChange(); }

PrefsStore::PrefsStore(const std::filesystem::path& dataDir, ClockFunction clock, const KeptValues* kept)
    : path_(dataDir / kFileName), kept_(kept), clock_(std::move(clock)) {
  PrefsFile::Opened opened = PrefsFile::Open(path_, kept_);
  file_ = std::move(opened.file);
  values_ = std::move(opened.values);
  mayReopen_ = opened.mayRetry;
  NoteChange();
}

PrefsStore::~PrefsStore() { Flush(); }

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

nlohmann::json PrefsStore::AllAsJson() const {
  nlohmann::json all = nlohmann::json::object();
  for (const auto& [key, value] : values_) all[key] = ToJson(value);
  return all;
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PrefsStore::Set(std::string_view key, PrefValue value) {
  // Taken first, because `value` may be moved into the map before the trace is emitted.
  nlohmann::json traced = ToJson(value);
  bool changed = true;
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    changed = false;  // the file has it already, or will with the pending save
  }
  if (changed) {
    MarkUnsaved(key);
    NoteChange();
  }
  Log::Emit("pref", {{"key", key}, {"value", std::move(traced)}});
}

void PrefsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  MarkUnsaved(key);
  NoteChange();
}

void PrefsStore::DeleteAll() {
  values_.clear();
  NoteChange();
  // The clear covers keys noted so far. Keys set afterwards are noted again and written after the
  // clear, in the same transaction.
  unsavedKeys_.clear();
  clearOnSave_ = true;
  if (!oldestUnsaved_) oldestUnsaved_ = clock_();
}

void PrefsStore::MarkUnsaved(std::string_view key) {
  if (unsavedKeys_.find(key) == unsavedKeys_.end()) unsavedKeys_.emplace(key);
  // Later changes keep the first one's time, so steady writes cannot put the save off: changes at
  // 0.0 s and 0.9 s are both due at 1.0 s.
  if (!oldestUnsaved_) oldestUnsaved_ = clock_();
}

void PrefsStore::Reopen() {
  PrefsFile::Opened opened = PrefsFile::Open(path_, kept_, /*retry=*/true);
  mayReopen_ = opened.mayRetry;
  if (!opened.file) return;
  // Untouched keys come from the file, unless a pending clear empties it. With a=1, b=2, c=3 in
  // the file, and a set to 5 and b deleted in this run, the result is a=5, c=3.
  PrefsMap merged = clearOnSave_ ? PrefsMap{} : std::move(opened.values);
  for (const std::string& key : unsavedKeys_) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
      merged.erase(key);
    } else {
      merged.insert_or_assign(key, found->second);
    }
  }
  values_ = std::move(merged);
  NoteChange();
  file_ = std::move(opened.file);
  Log::Info("saved store: \"" + path_.string() + "\" can be used again; this run's changes go into it");
}

void PrefsStore::Flush() {
  if (!oldestUnsaved_) return;
  if (!file_ && mayReopen_) {
    Reopen();
    if (!file_) {
      // Keep the changes for the next try, a second from now.
      oldestUnsaved_ = clock_();
      return;
    }
  }
  if (file_) {
    if (auto failure = file_->Save(values_, unsavedKeys_, clearOnSave_)) {
      // Keep the changes and try again a second from now.
      if (!lastSaveFailed_) {
        Log::Error("saved store: cannot write \"" + file_->path().string() + "\": " + *failure +
                   "; will keep trying");
      }
      lastSaveFailed_ = true;
      oldestUnsaved_ = clock_();
      return;
    }
    if (lastSaveFailed_) Log::Info("saved store: writing \"" + file_->path().string() + "\" works again");
    lastSaveFailed_ = false;
  }
  // Reached after a successful save, or with no file and none to retry; in that case the changes
  // stay in memory and stop counting as unsaved.
  unsavedKeys_.clear();
  clearOnSave_ = false;
  oldestUnsaved_.reset();
}

void PrefsStore::FlushIfDue(Clock::time_point now) {
  if (oldestUnsaved_ && now - *oldestUnsaved_ >= kFlushDelay) Flush();
}

void PrefsStore::FlushIfDue() {
  if (oldestUnsaved_) FlushIfDue(clock_());  // the clock is read only when something waits
}

}  // namespace engine
