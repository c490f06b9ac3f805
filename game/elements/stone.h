#pragma once
// A stone of a level: held where it was placed until it is released with the level's loose
// objects, then it falls. It rests on the ground and on the line, and breaks at a trigger
// contact with an object tagged "sharpObject" or "obstacle":
//   1. the explosion at the stone's position and rotation;
//   2. if that object belongs to a laser (the emitter itself, its housing or its beam), the laser
//      is knocked out: it stops growing and its beam hides;
//   3. the stone hides.
// Anything else the stone hit stays as it was.

#include "engine/object/component.h"
#include "engine/object/prefab.h"

namespace game {

class Stone : public engine::Component {
 public:
  engine::Prefab explosion;  ///< setting: spawned where the stone breaks

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
