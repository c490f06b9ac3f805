#pragma once
// A running engine with physics, one scene and a car template, stepped fixed step by fixed step;
// the car's parts found by name and the drive the car controller gives it.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "car_cases.h"
#include "content/cars/car_design.h"
#include "content/cars/car_prefabs.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/install_physics.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/platform/random.h"
#include "engine/runtime/engine.h"
#include "engine/time/time.h"

namespace game::content::testing {

/// What the car controller does every fixed step once the car drives: both wheel motors on (front
/// 750 deg/s with at most 9000 of torque, back 600 with 7000) and a small counter-clockwise
/// torque on the chassis.
class ControllerDrive final : public engine::Component {
 public:
  void FixedUpdate() override {
    auto joints = gameObject().GetComponents<engine::WheelJoint2D>();
    joints.at(0)->SetMotor({.motorSpeed = 600.0f, .maxMotorTorque = 7000.0f});
    joints.at(1)->SetMotor({.motorSpeed = 750.0f, .maxMotorTorque = 9000.0f});
    for (auto* joint : joints) joint->SetUseMotor(true);
    GetComponent<engine::Rigidbody2D>()->AddTorque(15.0f * engine::Time::kFixedDeltaTime);
  }
};

/// Records the objects whose collisions with this object's own colliders begin.
class CollisionRecorder final : public engine::Component {
 public:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override {
    if (collision.otherCollider && &collision.otherCollider->gameObject() == &gameObject()) {
      touched.push_back(collision.gameObject->name());
    }
  }
  std::vector<std::string> touched;
};

/// One car on a world of static ground.
class CarWorld {
 public:
  CarWorld() : scene_(std::make_unique<engine::Scene>("cars", 0, engine_.world())) {
    engine::InstallPhysics(engine_);
    engine_.services().Emplace<engine::Random>(1u);
  }
  ~CarWorld() { scene_.reset(); }

  engine::Scene& scene() { return *scene_; }

  /// Static ground whose top follows `profile` (left to right), 2 units thick below its lowest
  /// point, with the default friction of level ground unless given.
  engine::Object& Ground(const std::vector<engine::Vec2>& profile, float friction = engine::PhysicsMaterial2D{}.friction) {
    engine::Object& ground = scene_->CreateObject("Ground");
    ground.SetTag("Ground");
    float lowest = profile.front().y;
    for (const engine::Vec2 p : profile) lowest = std::min(lowest, p.y);
    std::vector<engine::Vec2> path = {{profile.back().x, lowest - 2.0f}, {profile.front().x, lowest - 2.0f}};
    path.insert(path.end(), profile.begin(), profile.end());
    auto& collider = ground.AddComponent<engine::PolygonCollider2D>();
    collider.SetPath(path);
    collider.SetMaterial({.friction = friction, .bounciness = 0.0f});
    return ground;
  }
  /// The car body of `design` (no controllers) with its lowest wheel just above the ground at
  /// height `groundY`; with `playable`, the game's template with its controllers.
  engine::Object& PlaceCar(const CarDesign& design, float x, float groundY, bool playable = false) {
    const float lowest = std::min(design.backWheel.y, design.frontWheel.y) - design.wheels.radius;
    return scene_->Instantiate(playable ? CarPrefab(design) : CarBodyPrefab(design),
                               engine::Vec3(x, groundY - lowest + 0.05f, 0.0f));
  }
  /// The car of `design` upside down, its roof just above the ground at height `groundY`.
  engine::Object& PlaceCarOnItsRoof(const CarDesign& design, float x, float groundY) {
    float top = design.outline.front().y;
    for (const engine::Vec2 p : design.outline) top = std::max(top, p.y);
    return scene_->Instantiate(CarBodyPrefab(design), engine::Vec3(x, groundY + top + 0.1f, 0.0f), engine::RotationZ(180.0f));
  }
  /// Runs `count` frames of one fixed step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(engine::Time::kFixedDeltaTime);
  }
  static int StepsIn(float seconds) { return static_cast<int>(std::lround(seconds / engine::Time::kFixedDeltaTime)); }

 private:
  engine::Engine engine_;
  std::unique_ptr<engine::Scene> scene_;
};

/// The parts of a built car that the tests look at.
struct CarParts {
  explicit CarParts(engine::Object& root)
      : root(&root),
        chassis(root.GetComponent<engine::Rigidbody2D>()),
        backWheel(root.FindChild("BackWheel")->GetComponent<engine::Rigidbody2D>()),
        frontWheel(root.FindChild("FrontWheel")->GetComponent<engine::Rigidbody2D>()) {}

  /// The chassis angle in degrees, -180..180.
  float tilt() const { return std::remainder(chassis->rotation(), 360.0f); }

  engine::Object* root;
  engine::Rigidbody2D* chassis;
  engine::Rigidbody2D* backWheel;
  engine::Rigidbody2D* frontWheel;
};

/// True while some piece of `body` touches a static body (the ground) solidly; the driver's head
/// trigger, on a static body inside the car, does not count.
inline bool TouchesGround(const engine::Rigidbody2D& body) {
  for (const b2ContactEdge* edge = body.box2dBody()->GetContactList(); edge; edge = edge->next) {
    const b2Contact& contact = *edge->contact;
    if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) continue;
    if (contact.IsTouching() && edge->other->GetType() == b2_staticBody) return true;
  }
  return false;
}

}  // namespace game::content::testing
