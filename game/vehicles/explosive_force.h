#pragma once
// The player car's break-apart, on a child of the car: at the car's destruction the chassis
// leaves the simulation, the hidden debris shows, the driver's limbs fly up spinning and the
// listed bodies are pushed straight away from the effect, every one with the same strength
// however near or far it is.
//
// Until then the driver's limbs ride with the car (their bodies are static, carried by the
// car's transform) and only the "Head" keeps its collider on: the head trigger.

#include <vector>

#include "engine/base/handle.h"
#include "engine/object/object.h"
#include "engine/physics/collider2d.h"
#include "game/vehicles/car_break_apart.h"

namespace game {

class ExplosiveForce : public CarBreakApart {
 public:
  static constexpr int kThrownLayer = 10;      ///< the physics layer of everything thrown
  static constexpr float kLimbTorque = 400.0f;

  // Settings.
  engine::Handle<engine::Object> stickman;  ///< the driver's ragdoll: each direct child a limb with a collider and a body
  std::vector<engine::Handle<engine::Object>> childObjects;        ///< debris, hidden until the explosion
  std::vector<engine::Handle<engine::Collider2D>> inExplosionRadius;  ///< bodies pushed away
  float explosiveForce = 0.0f;  ///< the strength of every push, and of the limbs' throw upwards

  // Run-time state.
  engine::Handle<engine::Object> car;  ///< the parent of this object, taken at Start

  /// Takes the car; switches every limb's collider but the head's off; hides the debris.
  void Start() override;
  void Explode() override;
};

}  // namespace game
