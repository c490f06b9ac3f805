#pragma once
// The saved store: integers, floats and strings under string keys, kept between runs.
//
// Reads come from memory. A write updates memory, is traced as a "pref" event and waits for the
// next save, so a value written every frame costs a map update. Saving writes every unsaved
// change to `<data dir>/prefs.sqlite` in one transaction: on Flush, on FlushIfDue once the oldest
// unsaved change is a second old, and on destruction. A file that is damaged is moved aside and
// the store starts from defaults; a row that is not a value the game could have saved is dropped
// on its own (its key reads its default) after a copy of the file is kept; with no usable file at
// all it keeps working in memory. A file that is kept but cannot be used now (locked by another
// copy, say) is tried again at each save: once it opens, what it holds is read and this run's
// changes are written over it.
//
// A key holds one value of one type; a getter of another type answers its default, and a setter
// of another type replaces the value and its type. Used from the main thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs_file.h"
#include "engine/prefs/prefs_value.h"

namespace engine {

class KeptValues;

class PrefsStore {
 public:
  using Clock = std::chrono::steady_clock;
  /// Tells the time a change is made; tests inject their own.
  using ClockFunction = std::function<Clock::time_point()>;

  static constexpr const char* kFileName = "prefs.sqlite";
  static constexpr Clock::duration kFlushDelay = std::chrono::seconds(1);  ///< longest a change waits unsaved

  /// A store with no file: values live as long as the store.
  PrefsStore();
  /// The store kept in `dataDir` (created when missing), loaded now. Never throws. With `kept`
  /// (which must outlive the store), a saved value the game could not have kept is dropped.
  explicit PrefsStore(const std::filesystem::path& dataDir, ClockFunction clock = Clock::now,
                      const KeptValues* kept = nullptr);
  /// Saves what is unsaved.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  /// Every key with its value, sorted by key.
  const PrefsMap& All() const { return values_; }
  /// Every key with its value as one JSON object (the listing a headless run ends with).
  nlohmann::json AllAsJson() const;
  /// A number that changes whenever any value changes (a write of the value already held keeps
  /// it), never the same for two stores of the process: what was read under one revision still
  /// holds while the revision stays, so a reader polling every frame can keep its answer.
  std::uint64_t revision() const { return revision_; }
  /// The newest revision of any store of the process: while it stays, no store changed and
  /// none was made, so one number tells a reader of whichever store is current to keep its answer.
  static std::uint64_t latestRevision();

  // Each write is traced as {"ev": "pref", "key": key, "value": value}, even one that changes nothing.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  /// Forgets one key, or every key; the next save removes them from the file. Not traced.
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every unsaved change now, in one transaction.
  void Flush();
  /// Flushes when the oldest unsaved change is at least kFlushDelay old at `now`.
  void FlushIfDue(Clock::time_point now);
  /// FlushIfDue at the store's clock's present time.
  void FlushIfDue();

  /// Some change has not reached the file yet.
  bool hasUnsavedChanges() const { return oldestUnsaved_.has_value(); }
  /// False when no file could be used and values live in memory only.
  bool isPersistent() const { return file_ != nullptr; }

 private:
  void Set(std::string_view key, PrefValue value);
  void MarkUnsaved(std::string_view key);
  /// The values changed: a new revision.
  void NoteChange();
  /// Tries the kept file again; once it opens, its values with this run's changes over them.
  void Reopen();

  std::filesystem::path path_;                ///< of the file ("" for a store without one)
  const KeptValues* kept_ = nullptr;          ///< what the game keeps under its keys; null: anything
  PrefsMap values_;
  std::unique_ptr<PrefsFile> file_;           ///< nullptr: memory only
  bool mayReopen_ = false;                    ///< no file now, but one is kept that may open later
  ClockFunction clock_;
  PrefsFile::KeySet unsavedKeys_;             ///< written or deleted since the last save
  bool clearOnSave_ = false;                  ///< DeleteAll since the last save
  std::optional<Clock::time_point> oldestUnsaved_;
  bool lastSaveFailed_ = false;               ///< report a failing file once, not every second
  std::uint64_t revision_ = 0;
};

}  // namespace engine
