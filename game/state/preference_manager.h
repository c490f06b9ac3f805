#pragma once
// Everything the game remembers between runs: typed get and set operations, each bound to one
// fixed key of the saved store and, for reads, one fixed default answered while the key has never
// been written. A fresh install simply reads every default.
//
// Keys read or written directly by other components (without these operations):
//   "Selected_car"      int, default 0   the car in use (index into the configured car list)
//   "current level"     int, default 1   same key as GetCurrentLevel
//   "openLevels"        int              same key as GetMaxLevel; readers pass 0 or 1 as default
//   "playerloseN_times" int, default 0   loss counter for the interstitial pacing
// They are named by the constants below so that every saved key is spelled in one place.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/prefs_value.h"
#include "game/state/saved_time.h"

namespace game {

class PreferenceManager {
 public:
  // Keys used directly by other components.
  static constexpr std::string_view kSelectedCar = "Selected_car";
  static constexpr std::string_view kCurrentLevel = "current level";
  static constexpr std::string_view kOpenLevels = "openLevels";
  static constexpr std::string_view kPlayerLoseTimes = "playerloseN_times";

  static int GetPrivacyPolicyStatus();    ///< 1 once the player accepted the privacy notice
  static void SetPrivacyPolicyStatus();   ///< stores 1
  static int GetAdStatus();               ///< 1 while ads may be loaded and shown
  static void SetAdsStatus();             ///< stores 0
  static int GetVibrationStatus();
  static void SetVibrationStatus(int value);
  static int GetMusicStatus();            ///< 1 = all audio on, 0 = muted
  static void SetMusicStatus(int value);
  static int GetFirstHint();              ///< the free first hint pointer: 0, 1 or 2
  static void SetFirstHint(int value);
  static int GetFirstTimeLose();          ///< 0 none yet, 1 free hint available, 2 used
  static void SetFirstTimeLose(int value);
  static int GetCurrentLevel();           ///< 1-based level to play next
  static void SetCurrentLevel(int value);
  static int GetMaxLevel();               ///< highest level reached
  static void SetMaxLevel(int value);
  static int GetUnlockStatusCar(int carIndex);
  static void SetUnlockStatusCar(int carIndex);  ///< stores 1: owned
  static int GetNewStatusCar(int carIndex);      ///< 1 while the car shows its "new" marker
  static void SetNewStatusCar(int carIndex);     ///< stores 0
  static int GetCoinsCount();
  static void SetCoinsCount(int value);
  /// The coin balance with `amount` more, held at the most the store keeps (never wrapping).
  static int CoinsWith(int amount);
  /// `saved` coins with `amount` more, held the same way.
  static int CoinsWith(int amount, int saved);
  /// Stores CoinsWith(`amount`): every reward adds its coins through here.
  static void AddCoins(int amount);
  static int GetUnlockStatusPage(int pageIndex);
  static void SetUnlockStatusPage(int pageIndex);  ///< stores 1
  static int GetUnlockStatusLine(int lineIndex);
  static void SetUnlockStatusLine(int lineIndex);  ///< stores 1
  static int GetSelectedPage();
  static void SetSelectedPage(int pageIndex);
  static int GetSelectedLine();
  static void SetSelectedLine(int lineIndex);
  static float GetLastFilledAmount();     ///< fill fraction of the gift progress
  static void SetLastFilledAmount(float amount);
  static int GetFirstTutorialStatus();
  static void SetFirstTutorialStatus();   ///< stores 1
  static int GetSecondTutorialStatus();
  static void SetSecondTutorialStatus();  ///< stores 1
  static int GetLevel8TutorialStatus();
  static void SetLevel8TutorialStatus();  ///< stores 1
  static int GetFirstCarUnlockHandStatus();
  static void SetFirstCarUnlockHandStatus();  ///< stores 1
  static int GetLevelNumber();            ///< the shown level counter, growing past the authored list
  static void SetLevelNumber(int value);
  /// When the daily-reward timer last started; never written, it reads as "now".
  static std::string GetLastSavedTime();
  static void SetLastSavedTime(const std::string& text);
  /// The saved text of GetLastSavedTime as an instant; nullopt when it was never written or does
  /// not parse (both read as "now").
  static std::optional<SavedInstant> GetLastSavedInstant();
  static int GetRewardStatus();           ///< 1 while the very first daily reward is unclaimed
  static void SetRewardStatus(int value);
  static int GetKeyCount();               ///< treasure keys held, 0 to 3
  static void SetKeyCount(int value);

  /// An indexed key: the prefix followed by the index in decimal ("UnlockStatusCar" + 12).
  static std::string IndexedKey(std::string_view prefix, int index);

  // The saved store itself, for the keys read or written directly.
  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view key, int value);

  /// Whether the game keeps something under `key`, and of which type: the answer holds a value of
  /// that type (an int, a float or a string). Nothing for a key the game never reads.
  static std::optional<engine::PrefValue> KeptType(std::string_view key);
  /// The least and the most the game ever keeps under a number key; nothing for other keys.
  static std::optional<std::pair<double, double>> KeptRange(std::string_view key);
};

}  // namespace game
