/*
 * Puts a preference store into damaged, locked, unreachable or full-disk states and checks that no
 * saved data is lost. A damaged file is moved aside and replaced, a bad row is dropped after the
 * file is copied, and a healthy file that cannot be used for now is left alone until it can. Most
 * tests prepare the file first, open a PrefsStore on it, and then compare the log, the folder and
 * the values read back. The last test works on PrefsFile directly.
 */
#include "engine/prefs/prefs_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using testing::FewKeys;
using testing::FileBytes;
using testing::kRefuseKeyB;
using testing::ReadBack;
using testing::Sql;
using testing::TempDir;
using testing::WriteBytes;

/// A store file this game wrote, with a few values in it.
void MakeGoodStore(const std::filesystem::path& dir) {
  // Going out of scope at the end, the store leaves its values in the file, which callers then
  // read or damage.
  PrefsStore store(dir);
  store.SetInt("CoinsCount", 300);
  store.SetString("DailyRewardSavedTime", "-8585213543581963456");
}

// Where the n-th damaged file is expected, counted from 1: the store's own path with ".damaged-1"
// added, and so on.
std::filesystem::path Damaged(const TempDir& dir, int n) {
  std::filesystem::path path = StoreFileIn(dir);
  path += ".damaged-" + std::to_string(n);
  return path;
}

/// Runs `start` in a child process whose disk takes no byte; true when it answers true there.
bool OnAFullDisk(const std::function<bool()>& start) {
  // The limit set below cannot be lifted again without privilege, so it is confined to a child. A
  // failed EXPECT in there would not reach the parent, so start has to report through its answer.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // Writing past the limit raises this signal, which would end the child. When it is ignored,
    // the write fails with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    // Leaves at once, without running the exit handlers and static destructors copied from the
    // test program.
    _exit(start() ? 0 : 3);
  }
  int status = 0;
  // A child that crashed or was killed counts as false too.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct DamageCase {
  const char* name;
  std::function<void(const TempDir&)> damage;
  const char* reason;  ///< part of the log line that says what was wrong
};

// The schema cases go one step deeper each time. A foreign database has SQLite's default version 0
// and a newer one says 2, while the table of other columns claims version 1 and so gets as far as
// the column check.
const DamageCase kDamage[] = {
    {"not a database", [](const TempDir& d) { WriteBytes(StoreFileIn(d), "{\"CoinsCount\": 300} - not SQLite"); },
     "file is not a database"},
    {"pages overwritten",
     [](const TempDir& d) {
       {
         // In a block of its own, so the store is closed before its file is read as bytes.
         PrefsStore store(d.path());
         for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
       }
       std::string bytes = FileBytes(StoreFileIn(d));
       // 400 values of 100 bytes come to 40000 bytes, well over three pages of 4096, so the table
       // has pages beyond the first.
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Offset 4096 is where page 2 starts. Page 1 with SQLite's header stays intact, so the file
       // still opens and the integrity check has to find the damage.
       bytes.replace(4096, 64, std::string(64, '\x7f'));  // the header of the table's root page
       WriteBytes(StoreFileIn(d), bytes);
     },
     "failed the integrity check: Page 2: "},
    {"another program's database",
     [](const TempDir& d) { Sql(StoreFileIn(d), "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('a', 1);"); },
     "schema version 0"},
    {"a newer schema", [](const TempDir& d) { MakeGoodStore(d.path()); Sql(StoreFileIn(d), "PRAGMA user_version = 2;"); },
     "schema version 2"},
    {"a table of other columns",
     [](const TempDir& d) { Sql(StoreFileIn(d), "CREATE TABLE prefs(key, value); PRAGMA user_version = 1;"); },
     "no table prefs(key, kind, value)"},
    {"a directory in its place", [](const TempDir& d) { std::filesystem::create_directory(StoreFileIn(d)); }, ""},
};

TEST(PrefsFile, MovesADamagedFileAsideAndStartsFromDefaults) {
  for (const auto& c : kDamage) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.damage(dir);
    // One case puts a directory there, which has no bytes to compare.
    const bool wasFile = std::filesystem::is_regular_file(StoreFileIn(dir));
    const std::string damagedBytes = wasFile ? FileBytes(StoreFileIn(dir)) : "";

    // Starts after the damage is done, so the count below covers the opening of the damaged store
    // alone.
    LogCapture log;
    {
      PrefsStore store(dir.path());
      EXPECT_TRUE(store.isPersistent());
      EXPECT_TRUE(store.All().empty());
      store.SetInt("CoinsCount", 7);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("is damaged (")) << log.lines()[0];
    EXPECT_TRUE(log.Contains(c.reason)) << log.lines()[0];
    EXPECT_TRUE(log.Contains("moved it to \"" + Damaged(dir, 1).string() + "\""));

    // The damaged file is kept byte for byte, and the fresh one works.
    EXPECT_TRUE(std::filesystem::exists(Damaged(dir, 1)));
    if (wasFile) {
      // Compared inside EXPECT_TRUE so that a failure does not print whole database files.
      EXPECT_TRUE(FileBytes(Damaged(dir, 1)) == damagedBytes);
    }
    EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"CoinsCount", 7}}));
  }
}

TEST(PrefsFile, ASecondDamagedFileDoesNotOverwriteTheFirst) {
  TempDir dir;
  WriteBytes(StoreFileIn(dir), "first damaged file");
  { PrefsStore store(dir.path()); }
  WriteBytes(StoreFileIn(dir), "second damaged file");
  // Begins after the first store, so the line checked below is about the second file.
  LogCapture log;
  { PrefsStore store(dir.path()); }
  EXPECT_EQ(FileBytes(Damaged(dir, 1)), "first damaged file");
  EXPECT_EQ(FileBytes(Damaged(dir, 2)), "second damaged file");
  EXPECT_TRUE(log.Contains("moved it to \"" + Damaged(dir, 2).string() + "\""));
}

TEST(PrefsFile, TakesAJournalLeftBesideTheFileAlongSoTheFreshFileDoesNotReplayIt) {
  TempDir dir;
  std::filesystem::create_directory(StoreFileIn(dir));  // unopenable, so SQLite never reads the journal
  std::filesystem::path journal = StoreFileIn(dir);
  journal += "-journal";
  // SQLite looks for a journal under the database's name plus "-journal" and may roll it back into
  // whatever file has that name. One left behind could spoil the fresh store.
  WriteBytes(journal, "journal of the damaged file");
  { PrefsStore(dir.path()).SetInt("KeyCount", 2); }
  std::filesystem::path movedJournal = Damaged(dir, 1);
  // The journal takes the moved file's new name, so the two still belong together for SQLite.
  movedJournal += "-journal";
  EXPECT_EQ(FileBytes(movedJournal), "journal of the damaged file");
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"KeyCount", 2}}));
}

struct BadRowCase {
  const char* name;
  const char* sql;  ///< puts one bad row into a good store
  const char* key;
  const char* reason;  ///< part of the log line that says what was wrong
};

// The first six rows are bad in themselves; the other four are well formed but break the rules
// FewKeys has for their keys. 99999999999999999 fits SQLite's 64-bit integers but not 32 bits, and
// 1e999 is too large for a double and becomes infinity.
const BadRowCase kBadRows[] = {
    {"text in an int row", "UPDATE prefs SET value = '25' WHERE key = 'CoinsCount'", "CoinsCount",
     "is an int row holding the text \"25\""},
    {"text that is no number", "INSERT INTO prefs VALUES('current level', 'int', 'abc')", "current level",
     "holding the text \"abc\""},
    {"NULL", "INSERT INTO prefs VALUES('current level', 'int', NULL)", "current level", "holding NULL"},
    {"a fraction", "INSERT INTO prefs VALUES('current level', 'int', 2.7)", "current level",
     "holding the number 2.7"},
    {"wider than 32 bits", "INSERT INTO prefs VALUES('current level', 'int', 99999999999999999)", "current level",
     "holds the integer 99999999999999999, wider than the 32 bits"},
    {"an unknown kind", "INSERT INTO prefs VALUES('Selected_car', 'blob', x'00ff')", "Selected_car",
     "is of the kind \"blob\""},
    {"a float where the game keeps an int", "INSERT INTO prefs VALUES('KeyCount', 'float', 2.0)", "KeyCount",
     "the game keeps an integer under \"KeyCount\", not a float"},
    {"more keys than the room takes", "INSERT INTO prefs VALUES('KeyCount', 'int', 500)", "KeyCount",
     "holds 500, but the game keeps only values from 0 to 3 under \"KeyCount\""},
    {"negative coins", "UPDATE prefs SET value = -5 WHERE key = 'CoinsCount'", "CoinsCount",
     "holds -5, but the game keeps only values of 0 or more"},
    {"an endless fill", "INSERT INTO prefs VALUES('LastFilledAmount', 'float', 1e999)", "LastFilledAmount",
     "holds inf, but the game keeps only values from 0 to 1"},
};

TEST(PrefsFile, DropsOnlyABadRowAndKeepsACopyOfTheFileAsItWas) {
  for (const auto& c : kBadRows) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    MakeGoodStore(dir.path());
    Sql(StoreFileIn(dir), "INSERT INTO prefs VALUES('openLevels', 'int', 12);");
    PrefsMap good = ReadBack(dir.path());
    // Where the bad row replaces CoinsCount, the good value is lost with it. For the inserted keys
    // there is nothing to erase.
    good.erase(c.key);
    Sql(StoreFileIn(dir), c.sql);
    // Taken after the bad row went in, because the copy must show the file as the store found it.
    const std::string damagedBytes = FileBytes(StoreFileIn(dir));
    const FewKeys kept;

    LogCapture log;
    {
      // The usual clock is passed just to reach the third argument, the rules for kept keys.
      PrefsStore store(dir.path(), PrefsStore::Clock::now, &kept);
      EXPECT_TRUE(store.isPersistent());
      EXPECT_EQ(store.All(), good) << "every other key stays";
    }
    // One line about the row and one about the copy.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("\"" + std::string(c.key) + "\" ")) << log.lines()[0];
    EXPECT_TRUE(log.Contains(c.reason)) << log.lines()[0];
    EXPECT_TRUE(log.Contains("kept a copy of \"" + StoreFileIn(dir).string() + "\" as \"" + Damaged(dir, 1).string()))
        << log.lines()[1];
    EXPECT_TRUE(FileBytes(Damaged(dir, 1)) == damagedBytes) << "the copy is the file as it was";

    // The row is gone from the file itself: the next start reads the same and copies nothing.
    LogCapture again;
    // A second start on the same file proves that the row was deleted there, not just skipped
    // while reading.
    EXPECT_EQ(PrefsStore(dir.path(), PrefsStore::Clock::now, &kept).All(), good);
    EXPECT_TRUE(again.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(Damaged(dir, 2)));
  }
}

TEST(PrefsFile, LeavesBadRowsInTheFileWhenNoCopyCanBeKept) {
  TempDir dir;
  MakeGoodStore(dir.path());
  // Text in an int row is bad without any rules for the key, so the store below is opened without
  // them.
  Sql(StoreFileIn(dir), "INSERT INTO prefs VALUES('KeyCount', 'int', 'abc');");
  const std::string before = FileBytes(StoreFileIn(dir));
  // A start on a disk that takes no byte: the copy cannot be made.
  ASSERT_TRUE(OnAFullDisk([&dir] {
    LogCapture log;
    const PrefsMap read = PrefsStore(dir.path()).All();
    // The bad value is not handed to the game even though its row has to stay in the file.
    const bool goodKept = !read.contains("KeyCount") && read.at("CoinsCount") == PrefValue(300);
    return goodKept && log.Contains("cannot keep a copy of");
  }));
  EXPECT_TRUE(FileBytes(StoreFileIn(dir)) == before) << "the bad row stays for a later start to copy";
  EXPECT_FALSE(std::filesystem::exists(Damaged(dir, 1))) << "no half copy is left";
}

TEST(PrefsFile, OpensAnEmptyFileAsAFreshStore) {
  TempDir dir;
  // SQLite takes a file of no bytes for a new, empty database, so it must not be treated as
  // damage.
  WriteBytes(StoreFileIn(dir), "");
  LogCapture log;
  { PrefsStore(dir.path()).SetInt("music_status", 0); }
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(std::filesystem::exists(Damaged(dir, 1)));
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"music_status", 0}}));
}

/// A healthy store that cannot be used for now: `hinder` makes it so and answers what undoes it.
struct KeptCase {
  const char* name;
  // Runs on a good store before it is opened, and the function it returns is called later to clear
  // the way.
  std::function<std::function<void()>(const TempDir&)> hinder;
  bool needsNonRoot = false;  ///< file permissions do not stop root
};

const KeptCase kKept[] = {
    {"locked by another copy",
     [](const TempDir& d) -> std::function<void()> {
       sqlite3* other = nullptr;
       sqlite3_open(StoreFileIn(d).c_str(), &other);
       // An exclusive transaction on a second connection shuts the store out until the COMMIT.
       sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
       // Captured by value, since the local pointer is gone when the undo runs.
       return [other] {
         sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
         sqlite3_close(other);
       };
     }},
    {"behind a link to a folder not mounted",
     [](const TempDir& d) -> std::function<void()> {
       const auto real = d.path() / "real.sqlite";
       std::filesystem::rename(StoreFileIn(d), real);
       // The link points into a folder that does not exist, so the path looks empty although the
       // data is still there in real.sqlite. A store that replaced the link would lose sight of
       // it.
       std::filesystem::create_symlink(d.path() / "unmounted" / "real.sqlite", StoreFileIn(d));
       return [&d, real] {
         std::filesystem::remove(StoreFileIn(d));
         std::filesystem::create_symlink(real, StoreFileIn(d));
       };
     }},
    {"without permission",
     [](const TempDir& d) -> std::function<void()> {
       std::filesystem::permissions(StoreFileIn(d), std::filesystem::perms::none);
       return [&d] { std::filesystem::permissions(StoreFileIn(d), std::filesystem::perms::owner_all); };
     },
     true},
};

TEST(PrefsFile, KeepsAHealthyFileItCannotUseNowAndSavesToItOnceItCan) {
  for (const auto& c : kKept) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && geteuid() == 0) continue;
    TempDir dir;
    MakeGoodStore(dir.path());
    const auto undo = c.hinder(dir);
    // Time moves only when the test says so, which makes the next try due without waiting.
    testing::ManualClock clock;
    LogCapture log;
    PrefsStore store(dir.path(), clock.function());
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(log.Contains("it is left as it is")) << (log.lines().empty() ? "" : log.lines()[0]);
    store.SetInt("KeyCount", 2);
    store.Flush();  // still in the way: the change waits
    // The failed flush must keep the change in memory, or KeyCount would be lost once the file is
    // free again.
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(Damaged(dir, 1)));

    undo();
    // One second on, a new try is due and FlushIfDue opens the file.
    clock.now += std::chrono::seconds(1);
    store.FlushIfDue();
    EXPECT_TRUE(store.isPersistent());
    EXPECT_FALSE(store.hasUnsavedChanges());
    // CoinsCount was never set on this store, so 300 can only come from the file. KeyCount, set in
    // the meantime, must be merged with it.
    EXPECT_EQ(store.GetInt("CoinsCount"), 300) << "the file's values are back";
    EXPECT_EQ(log.lines().size(), 2u) << "said once, and once more when it works";
    EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"CoinsCount", 300},
                                              {"DailyRewardSavedTime", "-8585213543581963456"},
                                              {"KeyCount", 2}}));
  }
}

TEST(PrefsFile, AFullDiskLeavesNoEmptyFileForTheNextStartToMoveAside) {
  TempDir dir;
  // Two starts on a disk that takes no byte: neither may leave a file, nor call one damaged.
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(OnAFullDisk([&dir] {
      PrefsStore store(dir.path());
      store.SetInt("CoinsCount", 1);
      // The store still has to work from memory, but must admit that it is not saving.
      return !store.isPersistent();
    })) << "start " << start;
  }
  // Checked after two starts, because a file left by the first would be what the second finds.
  EXPECT_FALSE(std::filesystem::exists(StoreFileIn(dir)));
  EXPECT_FALSE(std::filesystem::exists(Damaged(dir, 1)));
}

TEST(PrefsFile, ReadsADataDirectoryNamedLikeAnAddressAsAPlainPath) {
  TempDir dir;
  const auto before = std::filesystem::current_path();
  // The name has to be relative to begin with "file:". SQLite can read such a name as a URI, which
  // would put the data under "saves".
  std::filesystem::current_path(dir.path());
  { PrefsStore("file:saves").SetInt("CoinsCount", 5); }
  // The working directory belongs to the whole process, so it is put back before other tests run
  // and before the folder is removed.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "file:saves" / PrefsStore::kFileName));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "saves"));
  EXPECT_EQ(ReadBack(dir.path() / "file:saves"), (PrefsMap{{"CoinsCount", 5}}));
}

TEST(PrefsFile, SavesAllChangesInOneTransactionOrNone) {
  TempDir dir;
  auto opened = PrefsFile::Open(StoreFileIn(dir));
  ASSERT_TRUE(opened.file);
  const PrefsMap values = {{"a", 1}, {"b", 2.5f}};
  // Save answers with nothing on success and with the error text on failure.
  EXPECT_EQ(opened.file->Save(values, {"a", "b"}, false), std::nullopt);

  // The second row of the next save is refused after the first went in: the first must not stay.
  Sql(StoreFileIn(dir), kRefuseKeyB);
  const PrefsMap changed = {{"a", 10}, {"b", 3.5f}};
  const auto failure = opened.file->Save(changed, {"a", "b"}, false);
  ASSERT_NE(failure, std::nullopt);
  EXPECT_EQ(*failure, "refused");
  // Opened afresh to see what the file itself holds: a must still be 1, not 10.
  EXPECT_EQ(PrefsFile::Open(StoreFileIn(dir)).values, values);

  Sql(StoreFileIn(dir), "DROP TRIGGER refuse_b;");
  // The same open file saves again, which shows that the failed transaction was rolled back and
  // not left open.
  EXPECT_EQ(opened.file->Save(changed, {"a", "b"}, false), std::nullopt);
  EXPECT_EQ(PrefsFile::Open(StoreFileIn(dir)).values, changed);
}

}  // namespace
}  // namespace engine
