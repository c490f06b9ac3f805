#pragma once
// An area the player may not draw into. A line that touches it (a trigger contact with an object
// tagged "line") is lost: the negative sound plays (when the game has its audio manager), the
// device vibrates, the line's object is destroyed and the drawing controller is made ready for a
// new stroke, so the player can draw again at the next press.

#include "engine/object/component.h"

namespace game {

class NoDrawZone : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
