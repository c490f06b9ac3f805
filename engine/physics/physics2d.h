#pragma once
// The game's static door to the physics world of the running engine (Engine::current()).

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/base/math.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Physics2D {
 public:
  static constexpr std::uint32_t kAllLayers = PhysicsWorld::kAllLayers;

  /// The nearest hit of a ray from `origin` along `direction` (any length) within `distance`,
  /// on the layers in `layerMask` (bit n = layer n).
  static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction,
                                             float distance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layerMask = kAllLayers);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);

  /// The running engine's physics world; InstallPhysics must have run.
  static PhysicsWorld& world();
};

}  // namespace engine
