/*
 * Makes the physics world an engine service and has a subsystem drive it through a handle.
 */
#include "engine/physics/install_physics.h"

#include <memory>

#include "engine/runtime/engine.h"
#include "engine/runtime/subsystem.h"

namespace engine {
namespace {

class PhysicsSubsystem final : public Subsystem {
 public:
  explicit PhysicsSubsystem(PhysicsWorld& world) : world_(world) {}
  void FixedStep(float seconds) override {
    // A world that is already gone resolves to null, and the step is skipped.
    if (PhysicsWorld* world = world_.get()) world->Step(seconds);
  }

 private:
  Handle<PhysicsWorld> world_;
};

}  // namespace

PhysicsWorld& InstallPhysics(Engine& engine, PhysicsSettings settings) {
  PhysicsWorld& world = engine.services().Emplace<PhysicsWorld>(settings);
  engine.AddSubsystem(std::make_unique<PhysicsSubsystem>(world));
  return world;
}

}  // namespace engine
