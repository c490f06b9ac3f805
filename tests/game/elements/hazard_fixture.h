#pragma once
// The level flow's scene (the game-scene manager and its panels) with a held car above a long
// ground, and the hazards a test adds from their templates. Started, the car falls onto what lies
// under it.

#include <functional>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/object/prefab.h"
#include "engine/object/world.h"
#include "game/elements/explosion_effect.h"
#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {

class HazardTest : public VehicleTest {
 protected:
  static constexpr float kGroundTop = -0.5f;

  /// The ground, the held car at `carAt` and what `hazards` adds.
  void LoadLevel(std::function<void(engine::Scene&)> hazards, engine::Vec2 carAt = {0.0f, 2.5f}) {
    Load([=, this](engine::Scene& scene) {
      Box(scene, "Ground", "Ground", {0.0f, kGroundTop - 0.5f}, {40.0f, 1.0f});
      car_ = &Car(scene, carAt);
      hazards(scene);
    });
  }
  /// A copy of `prefab` placed at `at`, turned by `degrees`.
  static engine::Object& Place(engine::Scene& scene, const engine::Prefab& prefab, engine::Vec2 at, float degrees = 0.0f) {
    return scene.Instantiate(prefab, {at, 0.0f}, engine::RotationZ(degrees));
  }
  /// The explosions showing now.
  std::vector<ExplosionEffect*> Explosions() { return engine_.world().FindObjectsOfType<ExplosionEffect>(); }
  /// Releases a hazard's body as the accepted line releases the level's loose objects.
  static void Release(engine::Object& hazard) {
    hazard.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }
  bool Lost() const { return car_ && car_->isCarLose; }

  engine::Handle<CarControllerDB> car_;
};

}  // namespace game::testing
