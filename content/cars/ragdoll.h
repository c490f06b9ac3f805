#pragma once
// Turns a drawn figure (figure_drawing.h) into the driver's ragdoll: every limb gets its own
// static body, which rides with the car's transform until the break-apart makes it dynamic (a
// kinematic body would keep the place the simulation gave it and be left behind), and a collider
// the size of its drawing. Only the "Head" keeps its collider on: a trigger, whose contacts its
// HeadTrigger hands to the figure's PlayerControl. The other limbs' colliders wait switched off:
// solid limbs inside the car would hold it up.

#include "engine/object/object.h"

namespace game::content {

inline constexpr float kLimbMass = 0.15f;

/// Gives each direct child of `figure` its body and collider.
void MakeRagdoll(engine::Object& figure);

}  // namespace game::content
