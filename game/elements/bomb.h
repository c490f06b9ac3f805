#pragma once
// A bomb of a level. It hangs where it was placed (its body is made static before the first
// frame) until something makes it dynamic, such as the release of the level's loose objects when
// the player's line is accepted. It goes off at a trigger contact:
//   with an object tagged "car":    the explosion, the car's destruction started on the bomb, and
//                                   the bomb hidden. Hidden at once, the bomb runs only the
//                                   destruction's first step: the car breaks apart and the
//                                   level-failed panel opens, but the loss is not reported and
//                                   the car's object stays.
//   with an object tagged "Ground": the explosion and the bomb hidden; nothing else is harmed.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

class Bomb : public engine::Component {
 public:
  engine::Prefab explosionEffect;          ///< setting: spawned where the bomb goes off
  engine::Handle<engine::Rigidbody2D> rb;  ///< the bomb's own body; the one on this object when unset

  /// The body becomes static: the bomb hangs.
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  /// The explosion at the bomb's place and rotation.
  void Explode();
};

}  // namespace game
