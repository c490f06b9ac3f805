#pragma once
// A panel that pops in: each time its object is shown it grows from a little smaller to its
// size with a short overshoot, so the player sees where it came from.

#include "engine/object/component.h"

namespace game {

class PanelPopIn : public engine::Component {
 public:
  static constexpr float kStartScale = 0.85f;
  static constexpr float kSeconds = 0.25f;

  void OnEnable() override;
};

}  // namespace game
