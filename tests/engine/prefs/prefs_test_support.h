#pragma once
// Helpers shared by the saved-store tests: a temporary data directory, a hand-driven clock and a
// look at what a store file holds, through a second store as the next run of the game would.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/prefs/kept_values.h"
#include "engine/prefs/prefs_store.h"
#include "tests/support/temp_dir.h"

namespace engine::testing {

/// The store file a store in `dir` keeps.
inline std::filesystem::path StoreFileIn(const TempDir& dir) { return dir.path() / PrefsStore::kFileName; }

/// Time that moves only when a test moves it.
struct ManualClock {
  PrefsStore::Clock::time_point now{std::chrono::hours(1)};
  PrefsStore::ClockFunction function() {
    return [this] { return now; };
  }
};

/// What the store file in `dir` holds, read as a new run of the game would read it.
inline PrefsMap ReadBack(const std::filesystem::path& dir) { return PrefsStore(dir).All(); }

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Runs SQL on a store file from outside, as another program would.
inline void Sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

/// A few keys as a game keeps them: whole coins and 0 to 3 keys, a gift fill from 0 to 1.
class FewKeys : public KeptValues {
 public:
  std::optional<PrefValue> KeptType(std::string_view key) const override {
    if (key == "CoinsCount" || key == "KeyCount" || key == "current level") return PrefValue(0);
    if (key == "LastFilledAmount") return PrefValue(0.0f);
    return std::nullopt;
  }
  std::optional<std::pair<double, double>> KeptRange(std::string_view key) const override {
    if (key == "KeyCount") return std::pair(0.0, 3.0);
    if (key == "LastFilledAmount") return std::pair(0.0, 1.0);
    if (key == "CoinsCount" || key == "current level") return std::pair(0.0, std::numeric_limits<int>::max() * 1.0);
    return std::nullopt;
  }
};

/// A trigger that makes any write of the key "b" fail with "refused": a save that goes wrong halfway.
inline constexpr const char* kRefuseKeyB =
    "CREATE TRIGGER refuse_b BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END;";

}  // namespace engine::testing
