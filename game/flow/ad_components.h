#pragma once
// What the level flow asks of the two ad components of the running scenes: the primary ad facade
// and the secondary ad handler. Neither component is part of the game yet, so every question
// answers "absent" or "not ready" and every request is skipped, which is exactly how the flow
// treats a scene without them. The flow's own rules (the remote ad switch, the pacing, the log
// lines and the fallback toast) stay with the flow; this class only forwards.

#include <functional>

#include "engine/object/world.h"

namespace game {

class AdComponents {
 public:
  /// Looks up the primary facade and the secondary handler of the running scenes.
  void Find(const engine::World& world);
  bool primaryPresent() const { return false; }
  bool secondaryPresent() const { return false; }

  /// The scene-start requests: the primary interstitial set up, the secondary ad loaded.
  void PrepareInterstitials();
  /// The scene-start banner: the primary banner shown, or set up again and the secondary
  /// handler's small banner shown or loaded.
  void ShowSceneStartBanner();

  /// Shows the primary interstitial if one is ready, else the secondary full-screen ad if one
  /// is ready; false when neither was.
  bool ShowReadyInterstitial();
  /// Shows the primary rewarded ad if ready (granting `primaryReward` when it plays to its end),
  /// else the secondary one (granting `secondaryReward`); false when neither was ready.
  bool ShowReadyRewarded(const std::function<void()>& primaryReward, const std::function<void()>& secondaryReward);
};

}  // namespace game
