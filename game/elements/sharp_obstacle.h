#pragma once
// A spike plate. Pressed by the car, an enemy car, the drawn line or a prop (see PressesPlates),
// it shows its pressed look, lets its spikes out and turns its own box collider off, so it reacts
// once. The spikes carry the tag "sharpObject",
// which breaks the car that touches them; a line dropped on the plate before the car arrives
// leaves the spikes waiting for it.
//
// Spikes pierce what lies on them: they are a trigger, so the drawn line sinks through them to
// the ground unhurt and cannot cover them. The player's car touching them with its body or a
// wheel is told of it as of a solid contact with the spikes, so it breaks as on any obstacle.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/sprite.h"

namespace game {

class sharpObstacle : public engine::Component {
 public:
  engine::Sprite obstacleBtnOn;                     ///< setting: the pressed look
  engine::Handle<engine::Object> sharpObjectChild;  ///< setting: the spikes, hidden until pressed

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

/// The sprung spikes of a plate, on their trigger.
class Spikes : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
