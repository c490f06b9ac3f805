#pragma once
// The saved store's file: one SQLite table of (key, kind, value) rows.
//
// Opening checks the file: it must open, pass SQLite's integrity check and hold this game's table.
// Only a damaged file (not a database, failing the integrity check, another program's table, or
// something other than a file in its place) is moved aside to `<file>.damaged-N` (the first N not
// taken, together with its journal), never overwritten or deleted; a log line says why and where
// it went, and a fresh file takes its place. A row that holds no value this game writes (an
// unknown kind, a value of another type than its kind, an integer wider than 32 bits) or one the
// game could not have kept under its key is damage of that row alone: a copy of the file is kept
// as `<file>.damaged-N`, each such row is logged with its key and why and dropped, and every other
// row is read as usual. A file that
// cannot be used for another reason (locked by another copy of the game, no permission, a full
// disk, an I/O error) is left as it is, and the caller may try again later.

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/prefs/prefs_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeptValues;

class PrefsFile {
 public:
  /// The keys to write on the next save.
  using KeySet = std::set<std::string, std::less<>>;

  struct Opened {
    std::unique_ptr<PrefsFile> file;  ///< nullptr: no usable file (the reason is in the log)
    PrefsMap values;                  ///< what the file held
    bool mayRetry = false;            ///< no file, but the file is kept and may open later
  };

  /// Opens or creates the store file at `path` (made absolute: never read as an SQLite URI),
  /// creating its directory. Never throws: every problem is logged, and without a usable file the
  /// caller keeps its values in memory. With `kept`, a row the game could not have kept under its
  /// key is dropped. A `retry` waits less for a lock and logs only damage.
  static Opened Open(const std::filesystem::path& path, const KeptValues* kept = nullptr, bool retry = false);

  ~PrefsFile();
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  /// Writes, in one transaction, the value each of `keys` has in `values` (a key missing there is
  /// deleted); with `clearFirst` every row goes first. Returns what failed, or nothing on success;
  /// a failed save leaves the file as it was.
  std::optional<std::string> Save(const PrefsMap& values, const KeySet& keys, bool clearFirst);

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Statements;
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;

  PrefsFile(std::filesystem::path path, Db db, std::unique_ptr<Statements> statements);

  std::filesystem::path path_;
  Db db_;
  std::unique_ptr<Statements> statements_;  ///< prepared once: a save only binds and steps
};

}  // namespace engine
