#include "game/services/constant.h"

#include <sstream>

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

void Progression(engine::ProgressionStatus status, const std::string& mode, int level) {
  if (auto* analytics = Service()) analytics->ProgressionEvent(status, mode, Constant::LevelPart(level));
}

void Resource(GAResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
              const std::string& itemId) {
  if (flow == GAResourceFlowType::Undefined) return;  // not a flow the service knows
  if (auto* analytics = Service()) {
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
  if (auto* analytics = Service()) {
    analytics->CustomEvent(str);
    analytics->DesignEvent(str);
  }
}

void Constant::LogEvent(const std::string& Message) { DesignEvent(Message); }

void Constant::LogResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) {
  std::ostringstream line;
  line << "resource:: " << (flowType == GAResourceFlowType::Source ? "Source" : "Sink") << "::" << currency << ":"
       << amount << ":" << itemType << ":" << itemId;
  engine::Log::Info(line.str());
  Resource(flowType, currency, amount, itemType, itemId);
}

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
