#pragma once
// Watches for ground or a line close to the left of the player car, every fixed step. A car that
// has had one there for more than 1000 steps in its attempt (about 20 s: stuck against a wall,
// lying on its side) is destroyed; the count never goes back.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace game {

class RayCheck : public engine::Component {
 public:
  static constexpr float kReach = 5.0f;      ///< how far to the left the ray looks
  static constexpr int kStepsToDestroy = 1000;  ///< the car is destroyed past this count

  engine::Handle<engine::Object> rayPoint;  ///< where the ray starts; this object when unset
  int count = 0;  ///< fixed steps with ground or a line found

  void FixedUpdate() override;
};

}  // namespace game
