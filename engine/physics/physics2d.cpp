/*
 * Forwards static calls to the current engine's physics world, looked up anew each time so no
 * world is cached here.
 */
#include "engine/physics/physics2d.h"

#include <stdexcept>

#include "engine/runtime/engine.h"

namespace engine {

PhysicsWorld& Physics2D::world() {
  Engine* engine = Engine::current();
  // Even reading gravity throws when no engine is current.
  if (!engine) throw std::logic_error("Physics2D used with no engine running");
  return engine->services().Get<PhysicsWorld>();
}

// A zero direction or a distance of 0 or less gives nullopt.
std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
  return world().Raycast(origin, direction, distance, layerMask);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { world().IgnoreLayerCollision(a, b, ignore); }

// Out-of-range layers read as false, meaning not ignored.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return world().GetIgnoreLayerCollision(a, b); }

Vec2 Physics2D::gravity() { return world().gravity(); }

void Physics2D::SetGravity(Vec2 gravity) { world().SetGravity(gravity); }

}  // namespace engine
