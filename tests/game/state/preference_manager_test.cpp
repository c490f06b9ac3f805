/*
 * Pins down the saved data behind the static PreferenceManager: the defaults, the exact key names,
 * the value types and the limit on coins. The fixture gives each test a new engine with an empty
 * store and a clock that stands still. Tests write through the facade and look into the store, or
 * the other way round, so that both sides must agree on key and value.
 */
#include "game/state/preference_manager.h"

#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "game/state/saved_time.h"

namespace game {
namespace {

class PreferenceManagerTest : public ::testing::Test {
 protected:
  PreferenceManagerTest() {
    engine_.services().Emplace<engine::PrefsStore>();
    // A fixed instant, 2026-12-31T00:00:00Z, keeps the expected text of the daily reward time
    // constant from run to run.
    engine_.services().Emplace<engine::Clock>([] { return engine::Clock::TimePoint(std::chrono::seconds(1798675200)); });
  }
  engine::PrefsStore& store() { return engine_.services().Get<engine::PrefsStore>(); }

  engine::Engine engine_;
};

// std::function lets one table hold both the plain getters and the lambdas that supply an index to
// the indexed ones.
struct IntDefault {
  const char* what;
  std::function<int()> read;
  int expected;
};

// Ownership defaults to 0 even for index 0, so the first items count as owned only once something
// saves that. The new flag defaults to 1 instead, so an untouched car counts as new.
TEST_F(PreferenceManagerTest, AFreshInstallReadsEveryDefault) {
  const IntDefault defaults[] = {
      {"level to play", &PreferenceManager::GetCurrentLevel, 1},
      {"levels open", &PreferenceManager::GetMaxLevel, 1},
      {"coins", &PreferenceManager::GetCoinsCount, 0},
      {"keys", &PreferenceManager::GetKeyCount, 0},
      {"music", &PreferenceManager::GetMusicStatus, 1},
      {"vibration", &PreferenceManager::GetVibrationStatus, 1},
      {"ads", &PreferenceManager::GetAdStatus, 1},
      {"privacy consent", &PreferenceManager::GetPrivacyPolicyStatus, 0},
      {"car 0 owned", [] { return PreferenceManager::GetUnlockStatusCar(0); }, 0},
      {"line 0 owned", [] { return PreferenceManager::GetUnlockStatusLine(0); }, 0},
      {"page 0 owned", [] { return PreferenceManager::GetUnlockStatusPage(0); }, 0},
      {"car 7 new", [] { return PreferenceManager::GetNewStatusCar(7); }, 1},
      {"first daily reward", &PreferenceManager::GetRewardStatus, 1},
      {"shown level", &PreferenceManager::GetLevelNumber, 1},
      {"first hint", &PreferenceManager::GetFirstHint, 0},
      {"first loss", &PreferenceManager::GetFirstTimeLose, 0},
      {"selected page", &PreferenceManager::GetSelectedPage, 0},
      {"selected line", &PreferenceManager::GetSelectedLine, 0},
      {"tutorial 1", &PreferenceManager::GetFirstTutorialStatus, 0},
      {"tutorial 2", &PreferenceManager::GetSecondTutorialStatus, 0},
      {"tutorial 8", &PreferenceManager::GetLevel8TutorialStatus, 0},
      {"car unlock hand", &PreferenceManager::GetFirstCarUnlockHandStatus, 0},
  };
  for (const auto& entry : defaults) EXPECT_EQ(entry.read(), entry.expected) << entry.what;
  EXPECT_FLOAT_EQ(PreferenceManager::GetLastFilledAmount(), 0.0f);
  // Must come after all the getters above: a default saved by any of them would leave a key in the
  // store.
  EXPECT_TRUE(store().All().empty()) << "reading never writes";
}

struct Write {
  const char* what;
  std::function<void()> write;
  const char* key;
  int stored;
};

// The keys are spelled out as literals because they are the save format: renaming one would leave
// a player's existing value unread. That includes uneven spellings such as "current level" and
// "openLevels".
TEST_F(PreferenceManagerTest, SettersWriteTheirFixedKeyAndValue) {
  const Write writes[] = {
      {"privacy accepted", &PreferenceManager::SetPrivacyPolicyStatus, "PrivacyStatus", 1},
      {"ads off", &PreferenceManager::SetAdsStatus, "AdsStatus", 0},
      {"car 3 owned", [] { PreferenceManager::SetUnlockStatusCar(3); }, "UnlockStatusCar3", 1},
      {"car 12 owned", [] { PreferenceManager::SetUnlockStatusCar(12); }, "UnlockStatusCar12", 1},
      {"car 3 seen", [] { PreferenceManager::SetNewStatusCar(3); }, "NewStatusCar3", 0},
      {"page 2 owned", [] { PreferenceManager::SetUnlockStatusPage(2); }, "UnlockStatusPage2", 1},
      {"line 5 owned", [] { PreferenceManager::SetUnlockStatusLine(5); }, "UnlockStatusLine5", 1},
      {"current level", [] { PreferenceManager::SetCurrentLevel(6); }, "current level", 6},
      {"open levels", [] { PreferenceManager::SetMaxLevel(9); }, "openLevels", 9},
      {"music off", [] { PreferenceManager::SetMusicStatus(0); }, "music_status", 0},
      {"vibration off", [] { PreferenceManager::SetVibrationStatus(0); }, "vibration_status", 0},
      {"tutorial 1 done", &PreferenceManager::SetFirstTutorialStatus, "FirstTutorial", 1},
      {"tutorial 2 done", &PreferenceManager::SetSecondTutorialStatus, "SecondLevelTutorial", 1},
      {"tutorial 8 done", &PreferenceManager::SetLevel8TutorialStatus, "Level8Tutorial", 1},
      {"hand shown", &PreferenceManager::SetFirstCarUnlockHandStatus, "FirstCarUnlockHand", 1},
      {"keys", [] { PreferenceManager::SetKeyCount(3); }, "KeyCount", 3},
      {"coins", [] { PreferenceManager::SetCoinsCount(250); }, "CoinsCount", 250},
      {"shown level", [] { PreferenceManager::SetLevelNumber(150); }, "LevelNumber", 150},
      {"reward claimed", [] { PreferenceManager::SetRewardStatus(0); }, "RewardStatus", 0},
  };
  for (const auto& entry : writes) {
    entry.write();
    EXPECT_TRUE(store().HasKey(entry.key)) << entry.what;
    // The fallback -99 is stored by no row, so a missing key or one of another type cannot pass
    // for a saved value.
    EXPECT_EQ(store().GetInt(entry.key, -99), entry.stored) << entry.what;
  }
}

TEST_F(PreferenceManagerTest, KnowsTheTypeOfEveryKeyItWrites) {
  // What a command line may set before a run must be of the type the game reads back.
  PreferenceManager::SetUnlockStatusCar(12);
  PreferenceManager::SetCurrentLevel(3);
  PreferenceManager::SetInt(PreferenceManager::kPlayerLoseTimes, 1);
  PreferenceManager::SetLastFilledAmount(0.5f);
  PreferenceManager::SetLastSavedTime("-8592549220854775808");
  PreferenceManager::SetCoinsCount(5);
  // Walks over what the setters really stored, so the keys come from the code under test. Between
  // them the calls above leave int, float and string values.
  for (const auto& [key, value] : store().All()) {
    const auto kept = PreferenceManager::KeptType(key);
    ASSERT_TRUE(kept.has_value()) << key;
    // Compares which alternative the two variants hold, not their contents: an int key must be
    // known as an int, whatever its value.
    EXPECT_EQ(kept->index(), value.index()) << key;
    if (const auto range = PreferenceManager::KeptRange(key)) {  // and a value it could have saved
      // Only numeric keys may have a range. For a text value std::get<float> would throw, so
      // KeptRange must return nothing for the saved time.
      const double number = std::holds_alternative<int>(value) ? std::get<int>(value) : std::get<float>(value);
      EXPECT_GE(number, range->first) << key;
      EXPECT_LE(number, range->second) << key;
    }
  }
  // An indexed key is known only with a number after its prefix: the bare prefix and one followed
  // by a letter are both refused.
  for (const char* unknown : {"UnlockStatusCar", "UnlockStatusCarX", "somebody else's key"}) {
    EXPECT_FALSE(PreferenceManager::KeptType(unknown).has_value()) << unknown;
  }
}

TEST_F(PreferenceManagerTest, GetAndSetOfTheSameIndexMeet) {
  EXPECT_EQ(PreferenceManager::IndexedKey("UnlockStatusCar", 0), "UnlockStatusCar0");
  EXPECT_EQ(PreferenceManager::IndexedKey("NewStatusCar", 12), "NewStatusCar12");
  PreferenceManager::SetUnlockStatusCar(3);
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(3), 1);
  // "UnlockStatusCar3" is a prefix of "UnlockStatusCar30", so this fails if keys are matched by
  // prefix and not as a whole.
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(30), 0) << "index 30 is another key";
}

TEST_F(PreferenceManagerTest, DirectKeysShareTheFacadesKeys) {
  PreferenceManager::SetInt(PreferenceManager::kCurrentLevel, 4);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 4);
  PreferenceManager::SetMaxLevel(7);
  EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kOpenLevels, 0), 7);
  // The default comes from the caller here, so 0 is also what a store without a selected car
  // returns.
  EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0), 0);
}

TEST_F(PreferenceManagerTest, TheDailyRewardTimeReadsAsNowUntilWritten) {
  // The fixture's clock as packed text: 1798675200 * 10^7 + 621355968000000000 gives
  // 639342720000000000 ticks, and setting bit 63 turns that into this negative number. The next
  // check shows that the current time is only returned and not saved.
  EXPECT_EQ(PreferenceManager::GetLastSavedTime(), "-8584029316854775808");
  EXPECT_FALSE(store().HasKey("DailyRewardSavedTime"));
  PreferenceManager::SetLastSavedTime("-8592549220854775808");
  EXPECT_EQ(PreferenceManager::GetLastSavedTime(), "-8592549220854775808");
}

TEST_F(PreferenceManagerTest, AddedCoinsStopAtTheMostTheStoreKeepsInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    // In the second row 2147483640 + 10 would pass the int limit by 3, so the sum stops at
    // 2147483647. Adding in int first and checking afterwards would already be an overflow, which
    // is undefined for signed numbers.
    int before, added, after;
  } rows[] = {{250, 10, 260}, {kMost - 7, 10, kMost}, {kMost, kMost, kMost}, {kMost, 0, kMost}};
  for (const auto& row : rows) {
    PreferenceManager::SetCoinsCount(row.before);
    // Runs before AddCoins to show that CoinsWith only computes: had it saved its result, the
    // first row would end at 270 and not at 260.
    EXPECT_EQ(PreferenceManager::CoinsWith(row.added), row.after) << row.before << " + " << row.added;
    PreferenceManager::AddCoins(row.added);
    EXPECT_EQ(PreferenceManager::GetCoinsCount(), row.after) << row.before << " + " << row.added;
  }
}

// A fraction such as 0.4 would come back as 0 from an int key. The comparison allows for float
// rounding, since 0.4 has no exact binary form.
TEST_F(PreferenceManagerTest, GiftFillIsAFloat) {
  PreferenceManager::SetLastFilledAmount(0.4f);
  EXPECT_FLOAT_EQ(PreferenceManager::GetLastFilledAmount(), 0.4f);
}

}  // namespace
}  // namespace game
