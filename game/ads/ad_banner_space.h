#pragma once
// Keeps the game's interface off the banner: placed on an element that covers its canvas, it
// leaves out the strip at the bottom of the screen while a banner is up there, so that nothing
// the player reads or presses lies under the ad. Without banners (or without the ad screen) the
// element covers its parent whole.
//
// The element is fitted again only when the banner's height or some UI layout setting changed
// since it was last fitted (the layout revision tells): otherwise every setting still holds.

#include <cstdint>

#include "engine/object/component.h"

namespace game {

class AdBannerSpace : public engine::Component {
 public:
  /// Stretches the element over its parent, less the bottom banner's height.
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();

  bool fitted_ = false;             ///< the element was fitted, under the two below
  std::uint64_t fittedLayout_ = 0;  ///< the layout revision just after
  float fittedBanner_ = 0.0f;       ///< the banner's height it left out
};

}  // namespace game
