#pragma once
// The game's analytics vocabulary: design, progression and resource events sent to the
// analytics service. Progression parts are the game mode ("Game") and "Level" + the number.
// Sending never blocks and never reports failure; without an analytics service (a bare test
// engine) the events are dropped, the log lines still written.

#include <string>

namespace game {

/// Coins gained (Source) or spent (Sink).
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };

class Constant {
 public:
  Constant() = delete;

  /// Logs "event Is:: " + the id, then sends the design event.
  static void LogDesignEvent(const std::string& eventName);
  /// Sends the engine's custom event of this name, then the design event.
  static void DesignEvent(const std::string& str);
  static void LogEvent(const std::string& Message);  ///< the same as DesignEvent
  /// Logs "resource:: Source::Coins:10:Reward:x2", then sends the resource event (an Undefined
  /// flow is logged by that name and not sent: the service knows only gains and spendings).
  static void LogResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId);
  /// A coin resource event (Source when isAdd), without a log line.
  static void LogResourceEvent(bool isAdd, float Ammount, const std::string& ItemType);
  static void MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber);

  /// "Level" + the number in plain decimal ("Level7").
  static std::string LevelPart(int LevelNumber);
};

}  // namespace game
