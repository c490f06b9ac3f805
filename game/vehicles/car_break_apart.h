#pragma once
// What the player car's destruction calls to break the car apart: debris, the driver's limbs
// flying, nearby bodies pushed away. The effect itself (ExplosiveForce) derives from this; a car
// without one just stops and disappears.

#include "engine/object/component.h"

namespace game {

class CarBreakApart : public engine::Component {
 public:
  /// Breaks the car apart, once, at the moment of its destruction.
  virtual void Explode() = 0;
};

}  // namespace game
