#include "game/state/constants.h"

#include <tuple>

namespace game {
namespace {

/// Every field that changes during a run, listed once.
auto RunTimeFields() {
  return std::tie(Constants::levelComplete, Constants::levelEnd, Constants::turnOffNoDrawZone, Constants::coinReward,
                  Constants::TryCount, Constants::isAdPlaying, Constants::coinsGiven, Constants::coinsCollected,
                  Constants::keyCollected, Constants::chestsOpened, Constants::showInterstitial,
                  Constants::stickmanCheckpoint, Constants::showAllAds);
}

/// The fields' values as the process started: the header's initialisers run before this copy,
/// since the header comes first in this file.
const auto kFreshProcess = std::apply([](const auto&... field) { return std::make_tuple(field...); }, RunTimeFields());

}  // namespace

void Constants::Reset() { RunTimeFields() = kFreshProcess; }

void Constants::StartAttempt() {
  levelComplete = false;
  levelEnd = false;
  turnOffNoDrawZone = false;
}

}  // namespace game
