#pragma once
// The roof sensor of the player car: its collider is on only while the car drives, so a roof that
// meets the ground or a line (the car turned over), or an obstacle before the win, destroys the
// car. Each sensor fires once; it hosts the destruction routine itself.

#include "engine/object/component.h"

namespace game {

class RolleverCheck : public engine::Component {
 public:
  bool fTime = false;  ///< the sensor has fired

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
