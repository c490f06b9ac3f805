#include "engine/prefs/prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/shown_number.h"
#include "engine/prefs/kept_values.h"
#include "engine/prefs/set_aside.h"

namespace engine {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 1000;  ///< another instance of the game may hold the lock briefly
constexpr int kRetryBusyTimeoutMs = 20;  ///< a retry during play must not hold up a frame
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

struct Finalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

/// Why a file could not be used. A damaged file is moved aside; any other is left alone.
struct Problem {
  std::string what;
  bool damaged = true;
};

/// Only what the file holds is damage; busy, locked, permission, I/O and a full disk are not.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Problem ProblemOf(sqlite3* db, int code) { return {sqlite3_errmsg(db), IsDamage(code)}; }

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

std::variant<Statement, Problem> Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return ProblemOf(db, code);
  return statement;
}

/// Prepares and steps a statement that answers one row; the statement is left on that row.
std::variant<Statement, Problem> StepOnce(sqlite3* db, const char* sql) {
  auto prepared = Prepare(db, sql);
  if (auto* problem = std::get_if<Problem>(&prepared)) return *problem;
  Statement statement = std::move(std::get<Statement>(prepared));
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return ProblemOf(db, code);
  return statement;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::optional<Problem> CheckIntegrity(sqlite3* db) {
  auto result = StepOnce(db, "PRAGMA integrity_check");
  if (auto* problem = std::get_if<Problem>(&result)) return *problem;
  const std::string verdict = ColumnText(std::get<Statement>(result).get(), 0);
  if (verdict == "ok") return std::nullopt;
  // The verdict lists every problem, one a line: the log line names the first.
  std::vector<std::string> problems;
  std::size_t start = 0;
  while (start < verdict.size()) {
    const std::size_t end = std::min(verdict.find('\n', start), verdict.size());
    std::string line = verdict.substr(start, end - start);
    if (!line.empty() && !line.starts_with("***")) problems.push_back(std::move(line));
    start = end + 1;
  }
  std::string what = "failed the integrity check: " + (problems.empty() ? verdict : problems.front());
  if (problems.size() > 1) what += " (and " + std::to_string(problems.size() - 1) + " more problems)";
  return Problem{what};
}

/// Makes the table in an empty database, or checks that an existing one is this game's.
std::optional<Problem> EnsureSchema(sqlite3* db) {
  auto version = StepOnce(db, "PRAGMA user_version");
  if (auto* problem = std::get_if<Problem>(&version)) return *problem;
  const int schemaVersion = sqlite3_column_int(std::get<Statement>(version).get(), 0);
  auto objects = StepOnce(db, "SELECT count(*) FROM sqlite_schema");
  if (auto* problem = std::get_if<Problem>(&objects)) return *problem;
  const int objectCount = sqlite3_column_int(std::get<Statement>(objects).get(), 0);

  if (schemaVersion == 0 && objectCount == 0) {
    const std::string create = std::string("BEGIN; ") + kCreateTable + "; PRAGMA user_version = " +
                               std::to_string(kSchemaVersion) + "; COMMIT;";
    const int code = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return std::nullopt;
    Problem problem = ProblemOf(db, code);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
  }
  if (schemaVersion != kSchemaVersion) {
    return Problem{"not this game's saved store: schema version " + std::to_string(schemaVersion) + ", expected " +
                   std::to_string(kSchemaVersion)};
  }
  auto columns = Prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
  if (auto* problem = std::get_if<Problem>(&columns)) return *problem;
  sqlite3_stmt* statement = std::get<Statement>(columns).get();
  std::vector<std::string> names;
  while (sqlite3_step(statement) == SQLITE_ROW) names.push_back(ColumnText(statement, 0));
  if (names != std::vector<std::string>{"key", "kind", "value"}) {
    return Problem{"not this game's saved store: no table prefs(key, kind, value)"};
  }
  return std::nullopt;
}

/// What a row's value column holds, for a log line: `the text "abc"`, `the number 2.7`, `NULL`.
std::string Described(sqlite3_stmt* statement) {
  constexpr std::size_t kLongestShown = 40;
  switch (sqlite3_column_type(statement, 2)) {
    case SQLITE_INTEGER: return "the integer " + ColumnText(statement, 2);
    case SQLITE_FLOAT: return "the number " + ColumnText(statement, 2);
    case SQLITE_TEXT: {
      const std::string text = ColumnText(statement, 2);
      return "the text \"" + text.substr(0, kLongestShown) + (text.size() > kLongestShown ? "…" : "") + "\"";
    }
    case SQLITE_BLOB: return std::to_string(sqlite3_column_bytes(statement, 2)) + " bytes of binary data";
    default: return "NULL";
  }
}

/// One row as a value, or why it is not a value this game writes.
std::variant<PrefValue, std::string> ReadValue(sqlite3_stmt* statement) {
  const std::string kind = ColumnText(statement, 1);
  const int type = sqlite3_column_type(statement, 2);
  if (kind == kKindInt && type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      return "holds " + Described(statement) + ", wider than the 32 bits the game keeps";
    }
    return PrefValue(static_cast<int>(number));
  }
  if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    return PrefValue(static_cast<float>(sqlite3_column_double(statement, 2)));
  }
  // SQLite keeps no NaN: it stores NULL instead.
  if (kind == kKindFloat && type == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
  if (kind == kKindString && type == SQLITE_TEXT) return PrefValue(ColumnText(statement, 2));
  if (kind != kKindInt && kind != kKindFloat && kind != kKindString) {
    return "is of the kind \"" + kind + "\", which the game does not write";
  }
  return "is an " + kind + " row holding " + Described(statement);
}

/// A value as a log line shows it: 5, 1.5, inf, "text".
std::string Shown(const PrefValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  return ShownNumber(std::holds_alternative<int>(value) ? static_cast<double>(std::get<int>(value))
                                                        : std::get<float>(value));
}

/// A saved row the game cannot use, and why.
struct BadRow {
  std::string key;
  std::string why;
};

struct LoadedRows {
  PrefsMap values;
  std::vector<BadRow> bad;
};

/// Every row: the good ones as values, the others (with `kept`, also a value the game could not
/// have kept under its key) as bad rows.
std::variant<LoadedRows, Problem> LoadValues(sqlite3* db, const KeptValues* kept) {
  auto prepared = Prepare(db, "SELECT key, kind, value FROM prefs");
  if (auto* problem = std::get_if<Problem>(&prepared)) return *problem;
  sqlite3_stmt* statement = std::get<Statement>(prepared).get();
  LoadedRows rows;
  int code;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string key = ColumnText(statement, 0);
    std::variant<PrefValue, std::string> value = ReadValue(statement);
    if (auto* why = std::get_if<std::string>(&value)) {
      rows.bad.push_back({std::move(key), std::move(*why)});
      continue;
    }
    PrefValue& read = std::get<PrefValue>(value);
    if (const std::string problem = kept ? ProblemWith(*kept, key, read) : ""; !problem.empty()) {
      rows.bad.push_back({std::move(key), "holds " + Shown(read) + ", but " + problem});
      continue;
    }
    rows.values.emplace(std::move(key), std::move(read));
  }
  if (code != SQLITE_DONE) return ProblemOf(db, code);
  return rows;
}

/// Runs `sql` on `db`; answers what failed, or nothing.
std::optional<std::string> Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
  return std::string(sqlite3_errmsg(db));
}

/// Deletes `rows` from the file in one transaction; answers what failed, or nothing.
std::optional<std::string> DeleteRows(sqlite3* db, const std::vector<BadRow>& rows) {
  auto prepared = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
  if (auto* problem = std::get_if<Problem>(&prepared)) return problem->what;
  sqlite3_stmt* erase = std::get<Statement>(prepared).get();
  if (auto failure = Execute(db, "BEGIN IMMEDIATE")) return failure;
  std::optional<std::string> failure;
  for (const BadRow& row : rows) {
    sqlite3_bind_text(erase, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
    if (sqlite3_step(erase) != SQLITE_DONE) failure = sqlite3_errmsg(db);
    sqlite3_reset(erase);
    if (failure) break;
  }
  if (!failure) failure = Execute(db, "COMMIT");
  if (failure) Execute(db, "ROLLBACK");
  return failure;
}

/// Keeps a copy of the file as it is, then drops the bad rows from it; every good row stays. The
/// rows stay in the file when no copy can be made, so nothing is lost even then.
void DropBadRows(sqlite3* db, const std::filesystem::path& path, const std::vector<BadRow>& rows) {
  for (const BadRow& row : rows) {
    Log::Error("saved store: " + Quoted(path) + ": \"" + row.key + "\" " + row.why + "; it reads its default");
  }
  const SetAsideResult copy = CopyAside(path);
  if (const auto* why = std::get_if<std::string>(&copy)) {
    Log::Error("saved store: cannot keep a copy of " + Quoted(path) + " (" + *why + "), so the rows stay in it for now");
    return;
  }
  const std::string kept = "kept a copy of " + Quoted(path) + " as " + Quoted(std::get<std::filesystem::path>(copy));
  if (const auto failure = DeleteRows(db, rows)) {
    Log::Error("saved store: " + kept + "; cannot drop the rows from it now (" + *failure + ")");
    return;
  }
  Log::Error("saved store: " + kept + " and dropped " + std::to_string(rows.size()) +
             (rows.size() == 1 ? " row" : " rows") + " from it");
}

}  // namespace

struct PrefsFile::Statements {
  Statement begin, commit, rollback, upsert, erase, clear;
};

void PrefsFile::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PrefsFile::PrefsFile(std::filesystem::path path, Db db, std::unique_ptr<Statements> statements)
    : path_(std::move(path)), db_(std::move(db)), statements_(std::move(statements)) {}

PrefsFile::~PrefsFile() = default;

PrefsFile::Opened PrefsFile::Open(const std::filesystem::path& given, const KeptValues* kept, bool retry) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(given, error);
  // One attempt at the file as it is now: a checked database with its statements, or what is wrong.
  auto attempt = [&path, kept, retry]() -> std::variant<Opened, Problem> {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return Problem{"not a file"};
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (code != SQLITE_OK) {
      return raw ? ProblemOf(raw, code) : Problem{sqlite3_errstr(code), IsDamage(code)};
    }
    sqlite3_busy_timeout(db.get(), retry ? kRetryBusyTimeoutMs : kBusyTimeoutMs);
    if (auto problem = CheckIntegrity(db.get())) return *problem;
    if (auto problem = EnsureSchema(db.get())) return *problem;
    auto loaded = LoadValues(db.get(), kept);
    if (auto* problem = std::get_if<Problem>(&loaded)) return *problem;
    LoadedRows& rows = std::get<LoadedRows>(loaded);
    if (!rows.bad.empty()) DropBadRows(db.get(), path, rows.bad);

    auto statements = std::make_unique<Statements>();
    const std::pair<Statement*, const char*> sql[] = {
        {&statements->begin, "BEGIN IMMEDIATE"},
        {&statements->commit, "COMMIT"},
        {&statements->rollback, "ROLLBACK"},
        {&statements->upsert,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&statements->erase, "DELETE FROM prefs WHERE key = ?1"},
        {&statements->clear, "DELETE FROM prefs"},
    };
    for (const auto& [slot, text] : sql) {
      auto prepared = Prepare(db.get(), text);
      if (auto* problem = std::get_if<Problem>(&prepared)) return *problem;
      *slot = std::move(std::get<Statement>(prepared));
    }
    return Opened{std::unique_ptr<PrefsFile>(new PrefsFile(path, std::move(db), std::move(statements))),
                  std::move(rows.values)};
  };
  const std::string inMemory = "; progress is kept in memory only";
  static const auto KeptForLater = [] {
    Opened kept;
    kept.mayRetry = true;
    return kept;
  };
  const std::string willRetry = "; progress is kept in memory, and saved there once it can be";
  // Reported by the first attempt only: a retry every second would fill the log.
  auto report = [retry](const std::string& line) {
    if (!retry) Log::Error(line);
  };

  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    report("saved store: cannot create the data directory " + Quoted(path.parent_path()) + ": " + error.message() +
           inMemory);
    return {};
  }
  const bool existed = std::filesystem::exists(std::filesystem::symlink_status(path, error));

  auto first = attempt();
  if (auto* opened = std::get_if<Opened>(&first)) return std::move(*opened);
  const Problem& problem = std::get<Problem>(first);
  if (!existed) {
    // SQLite makes the file before it can write a page: an empty one left by a full disk or a
    // failed write would read as a store next time.
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0) {
      std::filesystem::remove(path, error);
    }
    report("saved store: cannot create " + Quoted(path) + ": " + problem.what + willRetry);
    return KeptForLater();
  }
  if (!problem.damaged) {
    report("saved store: cannot use " + Quoted(path) + " (" + problem.what + "); it is left as it is" + willRetry);
    return KeptForLater();
  }
  // The journal belongs to the file alone: a fresh file must not replay it.
  auto moved = MoveAside(path, {"-journal", "-wal", "-shm"});
  if (auto* why = std::get_if<std::string>(&moved)) {
    Log::Error("saved store: " + Quoted(path) + " is damaged (" + problem.what + ") and cannot be moved aside (" +
               *why + ")" + inMemory);
    return {};
  }
  Log::Error("saved store: " + Quoted(path) + " is damaged (" + problem.what + "); moved it to " +
             Quoted(std::get<std::filesystem::path>(moved)) + " and starting from defaults");

  auto fresh = attempt();
  if (auto* opened = std::get_if<Opened>(&fresh)) return std::move(*opened);
  Log::Error("saved store: cannot create " + Quoted(path) + ": " + std::get<Problem>(fresh).what + inMemory);
  return {};
}

std::optional<std::string> PrefsFile::Save(const PrefsMap& values, const KeySet& keys, bool clearFirst) {
  sqlite3* db = db_.get();
  // Steps one statement and makes it ready for the next use; on failure the transaction goes.
  std::optional<std::string> failure;
  auto run = [&](sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) failure = sqlite3_errmsg(db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return !failure;
  };
  auto failed = [&]() {
    if (!sqlite3_get_autocommit(db)) {
      sqlite3_step(statements_->rollback.get());
      sqlite3_reset(statements_->rollback.get());
    }
    return failure;
  };

  if (!run(statements_->begin.get())) return failed();
  if (clearFirst && !run(statements_->clear.get())) return failed();
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? statements_->erase.get() : statements_->upsert.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (found != values.end()) {
      std::visit(
          [statement](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) {
              sqlite3_bind_text(statement, 2, kKindInt, -1, SQLITE_STATIC);
              sqlite3_bind_int(statement, 3, value);
            } else if constexpr (std::is_same_v<T, float>) {
              sqlite3_bind_text(statement, 2, kKindFloat, -1, SQLITE_STATIC);
              sqlite3_bind_double(statement, 3, value);
            } else {
              sqlite3_bind_text(statement, 2, kKindString, -1, SQLITE_STATIC);
              sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            }
          },
          found->second);
    }
    if (!run(statement)) return failed();
  }
  if (!run(statements_->commit.get())) return failed();
  return std::nullopt;
}

}  // namespace engine
