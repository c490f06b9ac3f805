#pragma once
// A running engine with physics and one scene, stepped frame by frame.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/install_physics.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/runtime/engine.h"

namespace engine::testing {

/// Records every contact callback its object receives.
class ContactLog final : public Component {
 public:
  struct Entry {
    std::string kind;   ///< "trigger" or "collision"
    std::string other;  ///< the other side's object name
    Collision2D collision;
  };
  void OnTriggerEnter2D(Collider2D& other) override { entries.push_back({"trigger", other.gameObject().name(), {}}); }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    entries.push_back({"collision", collision.gameObject->name(), collision});
  }
  std::vector<Entry> entries;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(InstallPhysics(engine)), scene(std::make_unique<Scene>("test", 0, engine.world())) {}
  ~PhysicsTest() override { scene.reset(); }

  /// Runs whole fixed steps of game time.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(Time::kFixedDeltaTime);
  }
  Object& Make(const std::string& name, Vec2 at) {
    Object& object = scene->CreateObject(name);
    object.transform().SetPosition(Vec3(at, 0.0f));
    return object;
  }
  /// A static box of `size` centred at `at`.
  Object& Ground(Vec2 at, Vec2 size, const std::string& name = "Ground") {
    Object& object = Make(name, at);
    object.AddComponent<BoxCollider2D>().SetSize(size);
    return object;
  }
  Object& DynamicBox(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
    Object& object = Make(name, at);
    object.AddComponent<Rigidbody2D>();
    object.AddComponent<BoxCollider2D>().SetSize(size);
    return object;
  }

  Engine engine;
  PhysicsWorld& physics;
  std::unique_ptr<Scene> scene;
};

/// The outline R_k ... R_1 L_1 ... L_k of a stroke through `stroke`, built one point at a time as
/// the line-drawing code does; `grow` sees every intermediate outline.
template <class Grow>
std::vector<Vec2> BuildBand(const std::vector<Vec2>& stroke, float halfWidth, Grow&& grow) {
  std::vector<Vec2> outline;
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    const Vec2 p = stroke[i];
    const Vec2 q = i == 0 ? p : stroke[i - 1];
    const float angle = std::atan2(p.x - q.x, -(p.y - q.y));
    const Vec2 normal(std::cos(angle), std::sin(angle));
    outline.push_back(p + halfWidth * normal);
    outline.insert(outline.begin(), p - halfWidth * normal);
    grow(outline);
  }
  return outline;
}
inline std::vector<Vec2> BuildBand(const std::vector<Vec2>& stroke, float halfWidth) {
  return BuildBand(stroke, halfWidth, [](const std::vector<Vec2>&) {});
}

}  // namespace engine::testing
