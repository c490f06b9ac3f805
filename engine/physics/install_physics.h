#pragma once
// Wiring physics into an engine: the PhysicsWorld service and the subsystem that steps it in
// every fixed step (after every FixedUpdate).

#include "engine/physics/physics_world.h"

namespace engine {

class Engine;

/// Registers the PhysicsWorld service and its fixed-step subsystem. Call once per engine.
PhysicsWorld& InstallPhysics(Engine& engine, PhysicsSettings settings = {});

}  // namespace engine
