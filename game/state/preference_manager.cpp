/*
 * Forwards every typed get and set to the preference store of the running engine, adding the key
 * and, for most reads, a default. Nothing is cached, so each call looks the store up again and
 * needs a running engine. The second half describes the same keys as data: FindInteger searches
 * two tables, and KeptType and KeptRange answer from what it finds. The two halves share only the
 * spelling of the keys, so a new key needs an accessor and also a table row, or it counts as one
 * the game never keeps. The setters don't consult the tables.
 */
#include "game/state/preference_manager.h"

#include <limits>

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "game/state/saved_time.h"

namespace game {
namespace {

/// The saved store of the running engine (the game never runs without one).
engine::PrefsStore& Store() { return engine::Engine::current()->services().Get<engine::PrefsStore>(); }

int Get(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void Set(std::string_view key, int value) { Store().SetInt(key, value); }

}  // namespace

// A negative index would give a key such as "UnlockStatusCar-1", which FindInteger doesn't
// recognise because it accepts only digits after the prefix.
std::string PreferenceManager::IndexedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

int PreferenceManager::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void PreferenceManager::SetInt(std::string_view key, int value) { Set(key, value); }

int PreferenceManager::GetPrivacyPolicyStatus() { return Get("PrivacyStatus", 0); }
void PreferenceManager::SetPrivacyPolicyStatus() { Set("PrivacyStatus", 1); }
// Reads as 1 until SetAdsStatus stores 0. That setter takes no value, so the typed operations
// offer no way back to 1.
int PreferenceManager::GetAdStatus() { return Get("AdsStatus", 1); }
void PreferenceManager::SetAdsStatus() { Set("AdsStatus", 0); }
int PreferenceManager::GetVibrationStatus() { return Get("vibration_status", 1); }
void PreferenceManager::SetVibrationStatus(int value) { Set("vibration_status", value); }
int PreferenceManager::GetMusicStatus() { return Get("music_status", 1); }
void PreferenceManager::SetMusicStatus(int value) { Set("music_status", value); }
int PreferenceManager::GetFirstHint() { return Get("firstHint", 0); }
void PreferenceManager::SetFirstHint(int value) { Set("firstHint", value); }
int PreferenceManager::GetFirstTimeLose() { return Get("firstTimeLose", 0); }
void PreferenceManager::SetFirstTimeLose(int value) { Set("firstTimeLose", value); }
// Goes through the shared constant, so components that use the store directly and this accessor
// see one and the same value.
int PreferenceManager::GetCurrentLevel() { return Get(kCurrentLevel, 1); }
void PreferenceManager::SetCurrentLevel(int value) { Set(kCurrentLevel, value); }
int PreferenceManager::GetMaxLevel() { return Get(kOpenLevels, 1); }
void PreferenceManager::SetMaxLevel(int value) { Set(kOpenLevels, value); }
int PreferenceManager::GetUnlockStatusCar(int carIndex) { return Get(IndexedKey("UnlockStatusCar", carIndex), 0); }
void PreferenceManager::SetUnlockStatusCar(int carIndex) { Set(IndexedKey("UnlockStatusCar", carIndex), 1); }
// The default is the reverse of the unlock status: a car with nothing saved counts as new, and
// seeing it writes a 0.
int PreferenceManager::GetNewStatusCar(int carIndex) { return Get(IndexedKey("NewStatusCar", carIndex), 1); }
void PreferenceManager::SetNewStatusCar(int carIndex) { Set(IndexedKey("NewStatusCar", carIndex), 0); }
int PreferenceManager::GetCoinsCount() { return Get("CoinsCount", 0); }
void PreferenceManager::SetCoinsCount(int value) { Set("CoinsCount", value); }
int PreferenceManager::CoinsWith(int amount) { return CoinsWith(amount, GetCoinsCount()); }
// The sum is formed in 64 bits because an int addition could overflow before the clamp sees it.
// With 2,147,483,000 saved, adding 1,000 gives 2,147,484,000, which is held at 2,147,483,647. A
// negative amount stops at zero: 50 saved with -80 gives 0.
int PreferenceManager::CoinsWith(int amount, int saved) {
  const long long sum = static_cast<long long>(saved) + amount;
  return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}
// Reads the balance, adds and writes it back. SetCoinsCount stores its value as given, so the
// clamping happens only on this route.
void PreferenceManager::AddCoins(int amount) { SetCoinsCount(CoinsWith(amount)); }
int PreferenceManager::GetUnlockStatusPage(int pageIndex) { return Get(IndexedKey("UnlockStatusPage", pageIndex), 0); }
void PreferenceManager::SetUnlockStatusPage(int pageIndex) { Set(IndexedKey("UnlockStatusPage", pageIndex), 1); }
int PreferenceManager::GetUnlockStatusLine(int lineIndex) { return Get(IndexedKey("UnlockStatusLine", lineIndex), 0); }
void PreferenceManager::SetUnlockStatusLine(int lineIndex) { Set(IndexedKey("UnlockStatusLine", lineIndex), 1); }
int PreferenceManager::GetSelectedPage() { return Get("SelectedPage", 0); }
void PreferenceManager::SetSelectedPage(int pageIndex) { Set("SelectedPage", pageIndex); }
int PreferenceManager::GetSelectedLine() { return Get("SelectedLine", 0); }
void PreferenceManager::SetSelectedLine(int lineIndex) { Set("SelectedLine", lineIndex); }
// Calls the store directly because the Get and Set helpers above handle integers only.
float PreferenceManager::GetLastFilledAmount() { return Store().GetFloat("LastFilledAmount", 0.0f); }
void PreferenceManager::SetLastFilledAmount(float amount) { Store().SetFloat("LastFilledAmount", amount); }
int PreferenceManager::GetFirstTutorialStatus() { return Get("FirstTutorial", 0); }
void PreferenceManager::SetFirstTutorialStatus() { Set("FirstTutorial", 1); }
int PreferenceManager::GetSecondTutorialStatus() { return Get("SecondLevelTutorial", 0); }
void PreferenceManager::SetSecondTutorialStatus() { Set("SecondLevelTutorial", 1); }
int PreferenceManager::GetLevel8TutorialStatus() { return Get("Level8Tutorial", 0); }
void PreferenceManager::SetLevel8TutorialStatus() { Set("Level8Tutorial", 1); }
int PreferenceManager::GetFirstCarUnlockHandStatus() { return Get("FirstCarUnlockHand", 0); }
void PreferenceManager::SetFirstCarUnlockHandStatus() { Set("FirstCarUnlockHand", 1); }
int PreferenceManager::GetLevelNumber() { return Get("LevelNumber", 1); }
void PreferenceManager::SetLevelNumber(int value) { Set("LevelNumber", value); }
int PreferenceManager::GetRewardStatus() { return Get("RewardStatus", 1); }
void PreferenceManager::SetRewardStatus(int value) { Set("RewardStatus", value); }
int PreferenceManager::GetKeyCount() { return Get("KeyCount", 0); }
void PreferenceManager::SetKeyCount(int value) { Set("KeyCount", value); }

std::string PreferenceManager::GetLastSavedTime() {
  // Computed at each read: on a fresh install the timer reads as started this very moment.
  const auto now = engine::Engine::current()->services().Get<engine::Clock>().now();
  // The cast drops whatever is finer than 100 nanoseconds. The default text is built on every
  // call, even when a saved one exists, so the clock service must always be registered.
  return Store().GetString("DailyRewardSavedTime", PackSavedTime(std::chrono::time_point_cast<Ticks>(now)));
}
void PreferenceManager::SetLastSavedTime(const std::string& text) { Store().SetString("DailyRewardSavedTime", text); }
// Passes no "now" text as the default, unlike GetLastSavedTime, so a caller can tell a timer that
// never started from one that started this moment.
std::optional<SavedInstant> PreferenceManager::GetLastSavedInstant() {
  return UnpackSavedTime(Store().GetString("DailyRewardSavedTime"));
}

namespace {

/// An integer key and the values the game ever writes under it.
struct KeptInteger {
  std::string_view key;  ///< for an indexed key, its prefix
  // Both bounds are inclusive: a row with 0 and 3 covers 0, 1, 2 and 3.
  int least;
  int most;
};
// The same ceiling that CoinsWith clamps to, so every total it returns lies inside the CoinsCount
// row.
constexpr int kAny = std::numeric_limits<int>::max();
/// The most of a count the game raises by one or two at each level played (levels, losses): no
/// player gets near it, and it leaves room for the next raise, so a count never wraps negative.
constexpr int kMostCounted = 1'000'000'000;

// Every key read above and by the components that use the store directly.
constexpr KeptInteger kIntegers[] = {
    {"PrivacyStatus", 0, 1}, {"AdsStatus", 0, 1}, {"vibration_status", 0, 1}, {"music_status", 0, 1},
    {"firstHint", 0, 2}, {"firstTimeLose", 0, 2}, {"CoinsCount", 0, kAny}, {"SelectedPage", 0, kAny},
    {"SelectedLine", 0, kAny}, {"FirstTutorial", 0, 1}, {"SecondLevelTutorial", 0, 1}, {"Level8Tutorial", 0, 1},
    {"FirstCarUnlockHand", 0, 1}, {"LevelNumber", 1, kMostCounted}, {"RewardStatus", 0, 1},
    {"KeyCount", 0, 3},  // the treasure room opens at three and takes them all
    {PreferenceManager::kSelectedCar, 0, kAny}, {PreferenceManager::kCurrentLevel, 1, kMostCounted},
    {PreferenceManager::kOpenLevels, 1, kMostCounted}, {PreferenceManager::kPlayerLoseTimes, 0, kMostCounted}};
// These rows hold prefixes, not whole keys, and so are kept apart from the table that is compared
// for equality.
constexpr KeptInteger kIndexedIntegers[] = {
    {"UnlockStatusCar", 0, 1}, {"NewStatusCar", 0, 1}, {"UnlockStatusPage", 0, 1}, {"UnlockStatusLine", 0, 1}};

// Tries the exact keys first, then prefix plus digits. The result points into a constant table and
// stays valid for the whole run; for an indexed key its `key` is the prefix, not the text asked
// for. Returns nullptr for an unknown key.
const KeptInteger* FindInteger(std::string_view key) {
  for (const KeptInteger& known : kIntegers) {
    if (key == known.key) return &known;
  }
  for (const KeptInteger& indexed : kIndexedIntegers) {
    // substr throws when its start lies past the end, and this runs before the prefix is checked.
    // The min keeps a short key such as "Car" within bounds, leaving an empty index.
    const std::string_view index = key.substr(std::min(indexed.key.size(), key.size()));
    // "UnlockStatusCar12" leaves "12" and matches. The bare prefix leaves nothing and is refused,
    // as is any remainder with a character other than a digit.
    if (key.starts_with(indexed.key) && !index.empty() &&
        index.find_first_not_of("0123456789") == std::string_view::npos) {
      return &indexed;
    }
  }
  return nullptr;
}

}  // namespace

// Only the type of the returned value matters. "current level" answers with an int 0 although its
// range starts at 1, so the value must not be taken for a default.
std::optional<engine::PrefValue> PreferenceManager::KeptType(std::string_view key) {
  if (FindInteger(key)) return engine::PrefValue(0);
  if (key == "LastFilledAmount") return engine::PrefValue(0.0f);
  if (key == "DailyRewardSavedTime") return engine::PrefValue(std::string());
  return std::nullopt;
}

// A double holds every 32-bit int exactly, so the bounds lose nothing: "KeyCount" gives 0 and 3.
// The saved time has a type but no range, so an empty answer here doesn't prove the key unknown.
std::optional<std::pair<double, double>> PreferenceManager::KeptRange(std::string_view key) {
  if (const KeptInteger* integer = FindInteger(key)) return std::pair<double, double>(integer->least, integer->most);
  if (key == "LastFilledAmount") return std::pair(0.0, 1.0);  // the gift's fill, empty to full
  return std::nullopt;
}

}  // namespace game
