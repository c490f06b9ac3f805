#include "game/flow/ad_components.h"

namespace game {

// No ad component exists in the game yet: nothing is found, nothing is ready, nothing is asked.

void AdComponents::Find(const engine::World& /*world*/) {}

void AdComponents::PrepareInterstitials() {}

void AdComponents::ShowSceneStartBanner() {}

bool AdComponents::ShowReadyInterstitial() { return false; }

bool AdComponents::ShowReadyRewarded(const std::function<void()>& /*primaryReward*/,
                                     const std::function<void()>& /*secondaryReward*/) {
  return false;
}

}  // namespace game
