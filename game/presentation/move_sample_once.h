#pragma once
// Moves the object once to an end position at `speed` units per second while `forwardMove` is
// set (authored, or raised by the obstacle plate); the flag clears on arrival.

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace game {

class MoveSampleOnce : public engine::Component {
 public:
  float speed = 1.0f;              ///< setting: units per second
  engine::Vec3 endPosition{0.0f};  ///< setting: world position to reach
  bool forwardMove = false;        ///< moving; cleared on arrival

  void Update() override;
};

}  // namespace game
