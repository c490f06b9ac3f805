#pragma once
// A game scene with both simulated ad networks and a toast (the ads' own test world), where a test
// adds the reward objects it needs.

#include <string>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/state/preference_manager.h"
#include "tests/game/ads/ads_world.h"

namespace game::testing {

class RewardsWorld : public AdsWorld {
 public:
  explicit RewardsWorld(const std::string& modes = "primary=fill,secondary=fill") : AdsWorld(AdsWorldOptions{.modes = modes}) {
    Seconds(1);  // the networks' first ads are loaded
  }
  engine::Scene& scene() { return *sdk.engine.scenes().activeScene(); }
  engine::Object& Add(const std::string& name) { return scene().CreateObject(name); }
  int coins() const { return PreferenceManager::GetCoinsCount(); }
};

}  // namespace game::testing
