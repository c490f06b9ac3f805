#include "engine/prefs/prefs_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/prefs/prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using testing::FileBytes;
using testing::kRefuseKeyB;
using testing::ReadBack;
using testing::Sql;
using testing::TempDir;
using testing::WriteBytes;

/// A store file this game wrote, with a few values in it.
void MakeGoodStore(const std::filesystem::path& dir) {
  PrefsStore store(dir);
  store.SetInt("CoinsCount", 300);
  store.SetString("DailyRewardSavedTime", "-8585213543581963456");
}

std::filesystem::path Damaged(const TempDir& dir, int n) {
  std::filesystem::path path = StoreFileIn(dir);
  path += ".damaged-" + std::to_string(n);
  return path;
}

struct DamageCase {
  const char* name;
  std::function<void(const TempDir&)> damage;
  const char* reason;  ///< part of the log line that says what was wrong
};

const DamageCase kDamage[] = {
    {"not a database", [](const TempDir& d) { WriteBytes(StoreFileIn(d), "{\"CoinsCount\": 300} - not SQLite"); },
     "file is not a database"},
    {"pages overwritten",
     [](const TempDir& d) {
       {
         PrefsStore store(d.path());
         for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
       }
       std::string bytes = FileBytes(StoreFileIn(d));
       ASSERT_GT(bytes.size(), 3 * 4096u);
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
    {"a value of an unknown kind",
     [](const TempDir& d) {
       MakeGoodStore(d.path());
       Sql(StoreFileIn(d), "INSERT INTO prefs VALUES('Selected_car', 'blob', x'00ff');");
     },
     "\"Selected_car\" holds a value this game does not write"},
    {"an integer wider than 32 bits",
     [](const TempDir& d) {
       MakeGoodStore(d.path());
       Sql(StoreFileIn(d), "INSERT INTO prefs VALUES('CoinsCount2', 'int', 5000000000);");
     },
     "\"CoinsCount2\" holds a value this game does not write"},
    {"a directory in its place", [](const TempDir& d) { std::filesystem::create_directory(StoreFileIn(d)); }, ""},
};

TEST(PrefsFile, MovesADamagedFileAsideAndStartsFromDefaults) {
  for (const auto& c : kDamage) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.damage(dir);
    const bool wasFile = std::filesystem::is_regular_file(StoreFileIn(dir));
    const std::string damagedBytes = wasFile ? FileBytes(StoreFileIn(dir)) : "";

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
  WriteBytes(journal, "journal of the damaged file");
  { PrefsStore(dir.path()).SetInt("KeyCount", 2); }
  std::filesystem::path movedJournal = Damaged(dir, 1);
  movedJournal += "-journal";
  EXPECT_EQ(FileBytes(movedJournal), "journal of the damaged file");
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"KeyCount", 2}}));
}

TEST(PrefsFile, OpensAnEmptyFileAsAFreshStore) {
  TempDir dir;
  WriteBytes(StoreFileIn(dir), "");
  LogCapture log;
  { PrefsStore(dir.path()).SetInt("music_status", 0); }
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(std::filesystem::exists(Damaged(dir, 1)));
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"music_status", 0}}));
}

TEST(PrefsFile, SavesAllChangesInOneTransactionOrNone) {
  TempDir dir;
  auto opened = PrefsFile::Open(StoreFileIn(dir));
  ASSERT_TRUE(opened.file);
  const PrefsMap values = {{"a", 1}, {"b", 2.5f}};
  EXPECT_EQ(opened.file->Save(values, {"a", "b"}, false), std::nullopt);

  // The second row of the next save is refused after the first went in: the first must not stay.
  Sql(StoreFileIn(dir), kRefuseKeyB);
  const PrefsMap changed = {{"a", 10}, {"b", 3.5f}};
  const auto failure = opened.file->Save(changed, {"a", "b"}, false);
  ASSERT_NE(failure, std::nullopt);
  EXPECT_EQ(*failure, "refused");
  EXPECT_EQ(PrefsFile::Open(StoreFileIn(dir)).values, values);

  Sql(StoreFileIn(dir), "DROP TRIGGER refuse_b;");
  EXPECT_EQ(opened.file->Save(changed, {"a", "b"}, false), std::nullopt);
  EXPECT_EQ(PrefsFile::Open(StoreFileIn(dir)).values, changed);
}

}  // namespace
}  // namespace engine
