#pragma once
// A background of the game scene: it shows the selected page's picture, once before its first
// frame and again whenever the page shop (through Game_scneManager::Applybackground) asks, so a
// page bought or chosen mid-level changes the look at once.

#include <vector>

#include "engine/object/component.h"
#include "engine/render/sprite.h"

namespace game {

class BackgroundObject : public engine::Component {
 public:
  std::vector<engine::Sprite> backgrounds;  ///< setting: this background's picture of each page, by page index

  /// Shows the selected page.
  void Start() override;
  /// Puts the selected page's picture on this object's UI image, or else on its sprite renderer;
  /// an object with neither is left as it is. A saved page past `backgrounds` changes nothing and
  /// logs why.
  void ChangeBackground();
};

}  // namespace game
