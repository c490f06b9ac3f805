#pragma once
// Run-time state shared by every scene for the whole run of the app: the outcome of the current
// attempt, the flags that coordinate the end of a level, ad pacing and the remote switches.
// Initialised once per process and never reset by a scene load: each load of the game scene
// clears only the attempt's flags (StartAttempt), and the level flow clears the pick-ups when it
// moves on. Reset puts back what a fresh process starts with, for a new game in the same process
// (every test that plays one).

#include <array>
#include <string>

namespace game {

struct Constants {
  static inline bool levelComplete = false;      ///< the car reached the win flag this attempt
  static inline bool levelEnd = false;           ///< the attempt ended: capture the final frame
  static inline bool turnOffNoDrawZone = false;  ///< the car started: start-only objects hide
  static inline int coinReward = 10;             ///< base coin reward of a won level
  static inline int TryCount = 0;                ///< attempts since the last interstitial chance
  static inline bool isAdPlaying = false;        ///< a secondary full-screen ad is open
  static inline int coinsGiven = 0;              ///< coins of the daily reward, for its doubling
  static inline int coinsCollected = 0;          ///< coins picked up this attempt
  static inline int keyCollected = 0;            ///< keys picked up this attempt
  static inline int chestsOpened = 0;            ///< chests opened in this treasure-room visit
  static inline bool showInterstitial = true;    ///< which secondary full-screen kind shows next
  static inline std::string stickmanCheckpoint = "1";  ///< remote "stkmn": "1" = stick figure at the flag
  static inline std::string showAllAds = "1";          ///< remote "enableAds": ads only while "1"
  static inline const std::array<std::string, 2> videoPanelText = {
      "Do you want to watch video AD to get 50 coins?", "Do you want to watch video AD to get a new skin?"};
  static inline const std::array<std::string, 2> NotificationTitles = {"Let's Go!", "I am stuck!"};
  static inline const std::array<std::string, 2> NotificationBody = {"Your car is all set, come back.",
                                                                     "Help me get to other side."};

  /// Every field above back to the value a fresh process starts with.
  static void Reset();
  /// The flags of one attempt (levelComplete, levelEnd, turnOffNoDrawZone) cleared: how every
  /// load of the game scene starts.
  static void StartAttempt();
};

}  // namespace game
