/*
 * Checks the typed key-value store both in memory and on disk. Disk tests write through one store,
 * save by Flush, FlushIfDue or the store's destruction, and read the result through a new store on
 * the same folder. Write and ExpectReads run over the shared RoundTrips table, once within one
 * store and once across a restart. No engine runs here, so the timing tests move a clock and call
 * FlushIfDue themselves. The failure tests break the file or its folder and follow both the log
 * and the unsaved state.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ManualClock;
using testing::ReadBack;
using testing::TempDir;

/// Equality that counts NaN as equal to NaN.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  // get_if gives null when the variant holds another type, so an int 2 and a float 2.0 skip the
  // NaN check and compare unequal as variants.
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x && y && std::isnan(*x)) return std::isnan(*y);
  return a == b;
}

// Picks the setter by the type the variant holds. A type without a branch here would be skipped
// silently, so a new alternative in PrefValue needs its own line.
void Write(PrefsStore& store, const std::string& key, const PrefValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) store.SetInt(key, v);
        if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
        if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
      },
      value);
}

/// Each getter answers the value for its own type and its default for the others.
void ExpectReads(const PrefsStore& store, const std::string& key, const PrefValue& value) {
  // The defaults 99, 9.5 and "fallback" are not among the values the tests pass in, so a default
  // can't be mistaken for a stored value.
  EXPECT_TRUE(store.HasKey(key));
  if (const int* i = std::get_if<int>(&value)) {
    EXPECT_EQ(store.GetInt(key, 99), *i);
  } else {
    EXPECT_EQ(store.GetInt(key, 99), 99);
  }
  if (const float* f = std::get_if<float>(&value)) {
    EXPECT_TRUE(SameValue(store.GetFloat(key, 9.5f), *f)) << store.GetFloat(key, 9.5f);
  } else {
    EXPECT_EQ(store.GetFloat(key, 9.5f), 9.5f);
  }
  if (const std::string* s = std::get_if<std::string>(&value)) {
    EXPECT_EQ(store.GetString(key, "fallback"), *s);
  } else {
    EXPECT_EQ(store.GetString(key, "fallback"), "fallback");
  }
}

struct RoundTrip {
  std::string key;
  PrefValue value;
};

// Built once and shared by reference. Keys must be unique, because the restart test compares the
// number of stored keys with the length of this list.
const std::vector<RoundTrip>& RoundTrips() {
  // The text with a nul gives its length, 3, because a plain literal would be cut at the nul and
  // become "a".
  static const std::vector<RoundTrip> cases = {
      {"CoinsCount", 0},
      {"current level", 12},
      {"min int", std::numeric_limits<int>::min()},
      {"max int", std::numeric_limits<int>::max()},
      {"LastFilledAmount", 0.1f},
      {"smallest float", std::numeric_limits<float>::denorm_min()},
      {"largest float", -std::numeric_limits<float>::max()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"DailyRewardSavedTime", std::string("-8585213543581963456")},
      {"empty text", std::string()},
      {"unicode", std::string("caf\xC3\xA9 \xE2\x9C\x93")},
      {"embedded nul", std::string("a\0b", 3)},
      {"long text", std::string(10000, 'x')},
      {"", 5},  // an empty key is a key like any other
  };
  return cases;
}

TEST(PrefsStore, AnswersTheDefaultForAKeyNeverWritten) {
  PrefsStore store;
  EXPECT_FALSE(store.HasKey("openLevels"));
  EXPECT_EQ(store.GetInt("openLevels", 1), 1);
  EXPECT_EQ(store.GetFloat("openLevels", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("openLevels", "none"), "none");
}

TEST(PrefsStore, ReadsBackEachTypeAndAnswersDefaultsToOtherTypes) {
  PrefsStore store;
  for (const auto& c : RoundTrips()) {
    SCOPED_TRACE(c.key);
    Write(store, c.key, c.value);
    ExpectReads(store, c.key, c.value);
  }
}

TEST(PrefsStore, KeepsEveryValueAndItsTypeAcrossARestart) {
  TempDir dir;
  {
    PrefsStore store(dir.path());
    EXPECT_TRUE(store.isPersistent());
    for (const auto& c : RoundTrips()) Write(store, c.key, c.value);
  }
  PrefsStore restarted(dir.path());
  // Catches keys in the file beyond those written, which the reads by key below would not notice.
  EXPECT_EQ(restarted.All().size(), RoundTrips().size());
  for (const auto& c : RoundTrips()) {
    SCOPED_TRACE(c.key);
    ExpectReads(restarted, c.key, c.value);
  }
}

TEST(PrefsStore, ASetterOfAnotherTypeReplacesTheValueAndItsType) {
  TempDir dir;
  {
    PrefsStore store(dir.path());
    store.SetInt("Selected_car", 3);
    store.SetString("Selected_car", "red");
    // The 3 must be gone as well: GetInt has to answer its default 99 now that the key holds text.
    ExpectReads(store, "Selected_car", std::string("red"));
  }
  ExpectReads(PrefsStore(dir.path()), "Selected_car", std::string("red"));
}

TEST(PrefsStore, ListsEveryKeySortedWithItsTypedValue) {
  PrefsStore store;
  // Written in the order b, c, a, so a sorted listing can't come from insertion order.
  store.SetString("b", "text");
  store.SetFloat("c", 0.25f);
  store.SetInt("a", 2);
  EXPECT_EQ(store.AllAsJson().dump(), R"({"a":2,"b":"text","c":0.25})");
  std::vector<std::string> keys;
  for (const auto& [key, value] : store.All()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PrefsStore, TracesEveryWriteIncludingOnesThatChangeNothing) {
  PrefsStore store;
  std::vector<nlohmann::json> events;
  // The listener holds a reference to events, which is declared first and so outlives the
  // subscription. The filter keeps other log events out of the comparison.
  auto subscription = Log::Listen([&](const nlohmann::json& event) {
    if (event["ev"] == "pref") events.push_back(event);
  });
  store.SetInt("KeyCount", 1);
  store.SetInt("KeyCount", 1);
  store.SetFloat("LastFilledAmount", 0.3f);
  store.SetString("DailyRewardSavedTime", "-1");
  // The float must be logged with its short digits: 0.3f widened to a double is
  // 0.30000001192092896, which would not equal the 0.3 here.
  const std::vector<nlohmann::json> expected = {
      {{"ev", "pref"}, {"key", "KeyCount"}, {"value", 1}},
      {{"ev", "pref"}, {"key", "KeyCount"}, {"value", 1}},
      {{"ev", "pref"}, {"key", "LastFilledAmount"}, {"value", 0.3}},
      {{"ev", "pref"}, {"key", "DailyRewardSavedTime"}, {"value", "-1"}},
  };
  EXPECT_EQ(events, expected);
}

TEST(PrefsStore, ItsRevisionMovesWithEveryChangeOfAValueAndOnlyThen) {
  PrefsStore store;
  store.SetInt("KeyCount", 1);
  store.SetString("DailyRewardSavedTime", "-1");
  struct Step {
    const char* what;
    std::function<void(PrefsStore&)> act;
    bool changes;
  };
  // The steps share one store, so their order matters. KeyCount is already 2 when it is set to
  // 2.0f, so only the type differs, and that counts as a change. The CoinsCount that is deleted
  // comes from the "a new key" step.
  const std::vector<Step> steps = {
      {"the same int again", [](PrefsStore& s) { s.SetInt("KeyCount", 1); }, false},
      {"another int", [](PrefsStore& s) { s.SetInt("KeyCount", 2); }, true},
      {"the same text again", [](PrefsStore& s) { s.SetString("DailyRewardSavedTime", "-1"); }, false},
      {"the int's key as a float", [](PrefsStore& s) { s.SetFloat("KeyCount", 2.0f); }, true},
      {"a new key", [](PrefsStore& s) { s.SetInt("CoinsCount", 10); }, true},
      {"deleting a missing key", [](PrefsStore& s) { s.DeleteKey("missing"); }, false},
      {"deleting a key", [](PrefsStore& s) { s.DeleteKey("CoinsCount"); }, true},
      {"saving", [](PrefsStore& s) { s.Flush(); }, false},
      {"deleting everything", [](PrefsStore& s) { s.DeleteAll(); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::uint64_t before = store.revision();
    step.act(store);
    EXPECT_EQ(store.revision() != before, step.changes);
    // latestRevision is static and spans stores, so this equality holds only while no other store
    // has taken a newer revision.
    EXPECT_EQ(PrefsStore::latestRevision(), store.revision()) << "no other store changed meanwhile";
  }
  EXPECT_NE(PrefsStore().revision(), store.revision()) << "a new store never shares a revision";
}

TEST(PrefsStore, DeletedKeysStayDeletedAfterARestart) {
  TempDir dir;
  {
    PrefsStore store(dir.path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    // Puts "a" in the file first, so the later delete has to remove a saved key and not just an
    // unsaved change.
    store.Flush();
    store.DeleteKey("a");
  }
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"b", 2}}));
  {
    PrefsStore store(dir.path());
    store.DeleteAll();
    store.SetInt("c", 3);  // written after the wipe: kept
  }
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"c", 3}}));
  {
    // The wipe happens at one save only: what the next save adds goes beside what is there.
    PrefsStore store(dir.path());
    store.DeleteAll();
    store.Flush();
    store.SetInt("d", 4);
    store.Flush();
    // Saved by the destructor. If the wipe were repeated at this save, "d" would vanish and only
    // "e" would be left.
    store.SetInt("e", 5);
  }
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"d", 4}, {"e", 5}}));
}

TEST(PrefsStore, SavesOnlyOnceTheOldestUnsavedChangeIsASecondOld) {
  TempDir dir;
  ManualClock clock;
  PrefsStore store(dir.path(), clock.function());
  const auto start = clock.now;

  // Rewriting a value every frame neither writes the file each time nor pushes the save back.
  for (auto t = 0ms; t < 1000ms; t += 16ms) {
    clock.now = start + t;
    // The last pass is at 62 x 16 = 992 ms, so the value ends as 992 while the oldest unsaved
    // change, from 0 ms, is still under a second old.
    store.SetInt("frame", static_cast<int>(t.count()));
    store.FlushIfDue(clock.now);
  }
  EXPECT_TRUE(ReadBack(dir.path()).empty());
  EXPECT_TRUE(store.hasUnsavedChanges());

  // Exactly one second is already due. Counted from the latest write at 992 ms, the change would
  // be only 8 ms old and nothing would be saved.
  clock.now = start + 1000ms;
  store.FlushIfDue();  // the store's own clock
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"frame", 992}}));
  EXPECT_FALSE(store.hasUnsavedChanges());

  // The next change starts its own second.
  clock.now = start + 5000ms;
  store.SetInt("frame", 1);
  // The time passed in is used in place of the store's clock, which stays at 5000 ms. The change
  // is 999 ms old here and 1000 ms old at the next call.
  store.FlushIfDue(start + 5999ms);
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"frame", 992}}));
  store.FlushIfDue(start + 6000ms);
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"frame", 1}}));
}

TEST(PrefsStore, AWriterKilledMidRunLosesNothingWrittenASecondBeforeTheKill) {
  TempDir dir;
  constexpr int kFrames = 200;  // 60 frames a second; the kill comes after the last one
  constexpr int kFramesPerSecond = 60;
  // The child gets its own copy of everything in scope, so the two processes share only the files
  // in dir.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The writer: a frame loop that never calls Flush and dies without running destructors.
    ManualClock clock;
    const auto start = clock.now;
    auto* store = new PrefsStore(dir.path(), clock.function());
    for (int frame = 0; frame < kFrames; ++frame) {
      // Each time is worked out from the frame number, so rounding doesn't add up: frame 59 falls
      // at 983,333,333 ns and frame 60 at exactly one second.
      clock.now = start + std::chrono::nanoseconds(frame * 1'000'000'000LL / kFramesPerSecond);
      store->SetInt("frame" + std::to_string(frame), frame);
      store->SetInt("last frame", frame);
      store->FlushIfDue(clock.now);
    }
    // _exit skips destructors, so the store can't save its last changes and the child's copy of
    // dir is not destroyed while the parent needs the folder. Code 3 tells the parent that the
    // writer had no file.
    _exit(store->isPersistent() ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;

  const PrefsMap saved = ReadBack(dir.path());
  const int killFrame = kFrames - 1;
  // The last frame is 199, so frames 0 to 139 must be there. Saving a second after the oldest
  // change means saves at frames 60, 121 and 182, so more may be found, but only 139 is promised.
  for (int frame = 0; frame <= killFrame - kFramesPerSecond; ++frame) {
    EXPECT_EQ(saved.count("frame" + std::to_string(frame)), 1u) << "frame " << frame << " was lost";
  }
  ASSERT_EQ(saved.count("last frame"), 1u);
  EXPECT_GE(std::get<int>(saved.at("last frame")), killFrame - kFramesPerSecond);
}

TEST(PrefsStore, KeepsChangesAFailedSaveCouldNotWriteAndReportsItOnce) {
  TempDir dir;
  ManualClock clock;
  PrefsStore store(dir.path(), clock.function());
  // The store is opened first because the trigger needs the prefs table to exist. The log capture
  // starts after that, so its line count covers the saves alone.
  testing::Sql(StoreFileIn(dir), testing::kRefuseKeyB);
  LogCapture log;
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.Flush();
  // Makes the changes old enough for another try, which meets the same trigger. The log must still
  // hold a single line.
  clock.now += 1s;
  store.FlushIfDue();
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("cannot write")) << log.lines().front();
  // The trigger refuses only "b", yet "a" must be missing too: a save is written whole or not at
  // all.
  EXPECT_TRUE(ReadBack(dir.path()).empty());

  // With the trigger gone, the next due save must write both values, though neither has been set
  // again.
  testing::Sql(StoreFileIn(dir), "DROP TRIGGER refuse_b;");
  clock.now += 1s;
  store.FlushIfDue();
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_TRUE(log.Contains("works again"));
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"a", 1}, {"b", 2}}));
}

TEST(PrefsStore, KeepsWorkingInMemoryWhenNoFileCanBeMade) {
  TempDir dir;
  // A plain file stands where a parent folder is needed, so the directory can't be created below
  // it.
  testing::WriteBytes(dir.path() / "not-a-dir", "x");
  // Must start before the store is built, since the expected messages come from its constructor.
  LogCapture log;
  PrefsStore store(dir.path() / "not-a-dir" / "inkroad");
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(log.Contains("cannot create the data directory"));
  EXPECT_TRUE(log.Contains("kept in memory only"));

  store.SetInt("CoinsCount", 40);
  store.Flush();
  EXPECT_EQ(store.GetInt("CoinsCount", 0), 40);
  // With no file to write to, a flushed change must not stay pending.
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST(PrefsStore, CreatesAMissingDataDirectory) {
  TempDir dir;
  const auto nested = dir.path() / "share" / "inkroad";
  { PrefsStore(nested).SetInt("PrivacyStatus", 1); }
  // Checked before ReadBack, which opens a store of its own and could create the file itself.
  EXPECT_TRUE(std::filesystem::is_regular_file(nested / PrefsStore::kFileName));
  EXPECT_EQ(ReadBack(nested), (PrefsMap{{"PrivacyStatus", 1}}));
}

}  // namespace
}  // namespace engine
