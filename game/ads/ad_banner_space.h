#pragma once
// Keeps the game's interface off the banner: placed on an element that covers its canvas, it
// leaves out the strip at the bottom of the screen while a banner is up there, so that nothing
// the player reads or presses lies under the ad. Without banners (or without the ad screen) the
// element covers its parent whole.

#include "engine/object/component.h"

namespace game {

class AdBannerSpace : public engine::Component {
 public:
  /// Stretches the element over its parent, less the bottom banner's height.
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace game
