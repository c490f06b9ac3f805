#pragma once
// The level flow manager of the game scene. This first part holds what the level loader reaches
// through it: the live instance and the hint control.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/ui/button.h"

namespace game {

class Game_scneManager : public engine::Component {
 public:
  static inline engine::Handle<Game_scneManager> instance;  ///< the one live manager

  engine::Handle<engine::Button> hintButton;  ///< its parent object is the visible hint control

  void Awake() override;
};

}  // namespace game
