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
#include <stdexcept>
#include <string>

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

/// A trigger that makes any write of the key "b" fail with "refused": a save that goes wrong halfway.
inline constexpr const char* kRefuseKeyB =
    "CREATE TRIGGER refuse_b BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END;";

}  // namespace engine::testing
