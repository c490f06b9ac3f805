#include "game/state/preference_manager.h"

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

std::string PreferenceManager::IndexedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

int PreferenceManager::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void PreferenceManager::SetInt(std::string_view key, int value) { Set(key, value); }

int PreferenceManager::GetPrivacyPolicyStatus() { return Get("PrivacyStatus", 0); }
void PreferenceManager::SetPrivacyPolicyStatus() { Set("PrivacyStatus", 1); }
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
int PreferenceManager::GetCurrentLevel() { return Get(kCurrentLevel, 1); }
void PreferenceManager::SetCurrentLevel(int value) { Set(kCurrentLevel, value); }
int PreferenceManager::GetMaxLevel() { return Get(kOpenLevels, 1); }
void PreferenceManager::SetMaxLevel(int value) { Set(kOpenLevels, value); }
int PreferenceManager::GetUnlockStatusCar(int carIndex) { return Get(IndexedKey("UnlockStatusCar", carIndex), 0); }
void PreferenceManager::SetUnlockStatusCar(int carIndex) { Set(IndexedKey("UnlockStatusCar", carIndex), 1); }
int PreferenceManager::GetNewStatusCar(int carIndex) { return Get(IndexedKey("NewStatusCar", carIndex), 1); }
void PreferenceManager::SetNewStatusCar(int carIndex) { Set(IndexedKey("NewStatusCar", carIndex), 0); }
int PreferenceManager::GetCoinsCount() { return Get("CoinsCount", 0); }
void PreferenceManager::SetCoinsCount(int value) { Set("CoinsCount", value); }
int PreferenceManager::GetUnlockStatusPage(int pageIndex) { return Get(IndexedKey("UnlockStatusPage", pageIndex), 0); }
void PreferenceManager::SetUnlockStatusPage(int pageIndex) { Set(IndexedKey("UnlockStatusPage", pageIndex), 1); }
int PreferenceManager::GetUnlockStatusLine(int lineIndex) { return Get(IndexedKey("UnlockStatusLine", lineIndex), 0); }
void PreferenceManager::SetUnlockStatusLine(int lineIndex) { Set(IndexedKey("UnlockStatusLine", lineIndex), 1); }
int PreferenceManager::GetSelectedPage() { return Get("SelectedPage", 0); }
void PreferenceManager::SetSelectedPage(int pageIndex) { Set("SelectedPage", pageIndex); }
int PreferenceManager::GetSelectedLine() { return Get("SelectedLine", 0); }
void PreferenceManager::SetSelectedLine(int lineIndex) { Set("SelectedLine", lineIndex); }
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
  return Store().GetString("DailyRewardSavedTime", PackSavedTime(std::chrono::time_point_cast<Ticks>(now)));
}
void PreferenceManager::SetLastSavedTime(const std::string& text) { Store().SetString("DailyRewardSavedTime", text); }

std::optional<engine::PrefValue> PreferenceManager::KeptType(std::string_view key) {
  // Every key read above and by the components that use the store directly.
  static constexpr std::string_view kIntegers[] = {
      "PrivacyStatus", "AdsStatus", "vibration_status", "music_status", "firstHint", "firstTimeLose",
      "CoinsCount", "SelectedPage", "SelectedLine", "FirstTutorial", "SecondLevelTutorial", "Level8Tutorial",
      "FirstCarUnlockHand", "LevelNumber", "RewardStatus", "KeyCount", kSelectedCar, kCurrentLevel, kOpenLevels,
      kPlayerLoseTimes};
  static constexpr std::string_view kIndexedIntegers[] = {"UnlockStatusCar", "NewStatusCar", "UnlockStatusPage",
                                                          "UnlockStatusLine"};
  for (std::string_view known : kIntegers) {
    if (key == known) return engine::PrefValue(0);
  }
  for (std::string_view prefix : kIndexedIntegers) {
    const std::string_view index = key.substr(std::min(prefix.size(), key.size()));
    if (key.starts_with(prefix) && !index.empty() &&
        index.find_first_not_of("0123456789") == std::string_view::npos) {
      return engine::PrefValue(0);
    }
  }
  if (key == "LastFilledAmount") return engine::PrefValue(0.0f);
  if (key == "DailyRewardSavedTime") return engine::PrefValue(std::string());
  return std::nullopt;
}

}  // namespace game
