#pragma once
// What is left of a player car when it is destroyed: the break-apart effect on a new child
// "Explosion" at the middle of the body, with its debris (the shell in four pieces and a shard of
// glass, each on its own body, hidden until the explosion) and the flash of the blast ("Boom",
// hidden until the car controller shows it).

#include "content/cars/car_design.h"
#include "engine/object/object.h"
#include "game/vehicles/explosive_force.h"

namespace game::content {

/// The push on every piece and the throw on every limb: for one step, so a 0.3 piece leaves at
/// about 4 units a second and a limb at about 8.
inline constexpr float kExplosiveForce = 60.0f;
inline constexpr float kDebrisMass = 0.3f;

/// Adds the effect, its debris and the flash to `car`; the driver figure is `driver`.
game::ExplosiveForce& AddBreakApart(engine::Object& car, const CarDesign& design, engine::Object& driver);

}  // namespace game::content
