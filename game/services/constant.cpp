/*
 * Turns the game's event calls into calls on the analytics service, with a log line for some of
 * them. Progression and resource events pass through shared helpers, while design events are sent
 * directly. Each send looks the service up anew through the running engine, so nothing is cached
 * and a missing engine or service simply drops the event. Log lines are written before that
 * lookup.
 */
#include "game/services/constant.h"

#include <array>
#include <charconv>
#include <string_view>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/analytics.h"

namespace game {
namespace {

/// The running game's analytics service; events are dropped where there is none (a bare test).
engine::Analytics* Service() {
  engine::Engine* running = engine::Engine::current();
  return running ? running->services().Find<engine::Analytics>() : nullptr;
}

// The three level events share this helper and differ just in status; level 7 in mode "Game" is
// sent as "Game" and "Level7".
void Progression(engine::ProgressionStatus status, const std::string& mode, int level) {
  if (auto* analytics = Service()) analytics->ProgressionEvent(status, mode, Constant::LevelPart(level));
}

std::string_view FlowName(GAResourceFlowType flow) {
  switch (flow) {
    case GAResourceFlowType::Source: return "Source";
    case GAResourceFlowType::Sink: return "Sink";
    // Leaves the switch so that Undefined and a value outside the enumeration share the return
    // below.
    case GAResourceFlowType::Undefined: break;
  }
  return "Undefined";
}

/// The shortest text that reads back as the same float ("10", "2.5", "1234567"), locale-free.
std::string AmountText(float amount) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), amount);
  // to_chars writes no terminating zero, so the text is cut at written.ptr; 32 characters hold the
  // shortest form of any float, so the error code needs no check.
  return std::string(text.data(), written.ptr);
}

void Resource(GAResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
              const std::string& itemId) {
  if (flow == GAResourceFlowType::Undefined) return;  // the service takes only gains and spendings
  if (auto* analytics = Service()) {
    // Undefined has already returned, so whatever is not Source is sent as a Sink.
    analytics->ResourceEvent(flow == GAResourceFlowType::Source ? engine::ResourceFlow::Source
                                                                : engine::ResourceFlow::Sink,
                             currency, amount, itemType, itemId);
  }
}

}  // namespace

std::string Constant::LevelPart(int LevelNumber) { return "Level" + std::to_string(LevelNumber); }

void Constant::LogDesignEvent(const std::string& eventName) {
  engine::Log::Info("event Is:: " + eventName);
  if (auto* analytics = Service()) analytics->DesignEvent(eventName);
}

void Constant::DesignEvent(const std::string& str) {
  // One lookup serves both sends, so either both events are sent or neither is.
  if (auto* analytics = Service()) {
    analytics->CustomEvent(str);
    analytics->DesignEvent(str);
  }
}

void Constant::LogEvent(const std::string& Message) { DesignEvent(Message); }

void Constant::LogResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) {
  engine::Log::Info("resource:: " + std::string(FlowName(flowType)) + "::" + currency + ":" + AmountText(amount) + ":" +
                    itemType + ":" + itemId);
  Resource(flowType, currency, amount, itemType, itemId);
}

// The direction lies in the flow, not in the sign: isAdd false with 5 is sent as a Sink of 5.
void Constant::LogResourceEvent(bool isAdd, float Ammount, const std::string& ItemType) {
  Resource(isAdd ? GAResourceFlowType::Source : GAResourceFlowType::Sink, "Coins", Ammount, ItemType, "");
}

void Constant::MissionOrLevelStartedEventLog(const std::string& GameMode, int LevelNumber) {
  Progression(engine::ProgressionStatus::Start, GameMode, LevelNumber);
}

void Constant::MissionOrLevelFailEventLog(const std::string& GameMode, int LevelNumber) {
  Progression(engine::ProgressionStatus::Fail, GameMode, LevelNumber);
}

void Constant::MissionOrLevelCompletedEventLog(const std::string& GameMode, int LevelNumber) {
  Progression(engine::ProgressionStatus::Complete, GameMode, LevelNumber);
}

}  // namespace game
