#pragma once
// A laser of a level: an emitter whose beam grows along its own local x axis while `fireLaser`
// is set (authored, or raised by a TriggerLaser plate), by `speedMultiplier` of its x scale per
// second, until an obstacle stops it.
//   a solid contact with an object tagged "obstacle" or a prop: "collided with obstacle" is logged, the beam
//     stops growing, keeps its length and loses its glow (the beam's first child)
//   a solid contact with an object tagged "car" while the level is not complete: the car's
//     destruction starts on the laser and "Laser destroy call" is logged; after the win flag the
//     beam is harmless
// Both checks are made on every contact. The beam's collider sits on the emitter's body, so its
// contacts reach this component. A stone that lands on the laser knocks it out (see Stone).

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace game {

class Laser : public engine::Component {
 public:
  bool fireLaser = false;                ///< setting: the beam is growing
  float speedMultiplier = 1.0f;          ///< setting: growth of the beam's x scale per second
  engine::Handle<engine::Object> laser;  ///< setting: the beam object that grows

  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
