/*
 * Breaks the car into debris and throws the driver's limbs and listed nearby bodies. Start
 * prepares the scene by hiding the pieces and disabling limb colliders, and Explode reverses that
 * before applying forces. The car is this object's parent, so the component has to sit on a direct
 * child of the chassis.
 */
#include "game/vehicles/explosive_force.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/base/log.h"
#include "engine/physics/rigidbody2d.h"

namespace game {
namespace {

constexpr float kNoDirection = 0.00001f;  ///< shorter offsets push nowhere

std::string Text(engine::Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

/// The direct children of the ragdoll.
std::vector<engine::Object*> LimbsOf(const engine::Object& figure) {
  std::vector<engine::Object*> limbs;
  for (std::size_t i = 0; i < figure.childCount(); ++i) limbs.push_back(&figure.child(i));
  return limbs;
}

void SetLimbCollider(engine::Object& limb, bool enabled) {
  if (auto* collider = limb.GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

void ExplosiveForce::Start() {
  car = gameObject().parent();
  if (engine::Object* figure = stickman.get()) {
    for (engine::Object* limb : LimbsOf(*figure)) {
      // The head alone keeps its collider as authored while the car is whole.
      if (limb->name() != "Head") SetLimbCollider(*limb, false);
    }
  }
  for (const auto& piece : childObjects) {
    if (engine::Object* object = piece.get()) object->SetActive(false);
  }
}

void ExplosiveForce::Explode() {
  if (engine::Object* chassis = car.get()) {
    // Takes the chassis out of the simulation before the pieces appear, so they don't collide with
    // it.
    if (auto* body = chassis->GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
  }
  for (const auto& piece : childObjects) {
    if (engine::Object* object = piece.get()) object->SetActive(true);
  }
  if (engine::Object* figure = stickman.get()) {
    // All limb colliders go on in a first pass, including those of limbs without a body, which the
    // second pass skips.
    for (engine::Object* limb : LimbsOf(*figure)) SetLimbCollider(*limb, true);
    for (engine::Object* limb : LimbsOf(*figure)) {
      auto* body = limb->GetComponent<engine::Rigidbody2D>();
      if (!body) continue;
      // Forces act only on dynamic bodies, so the type changes before the push.
      body->SetBodyType(engine::RigidbodyType2D::Dynamic);
      limb->SetLayer(kThrownLayer);
      body->AddForce({0.0f, explosiveForce});
      body->AddTorque(kLimbTorque);
    }
  }
  const engine::Vec3 centre = transform().position();
  for (const auto& handle : inExplosionRadius) {
    engine::Collider2D* collider = handle.get();
    if (!collider) continue;
    engine::Object& object = collider->gameObject();
    auto* body = object.GetComponent<engine::Rigidbody2D>();
    if (!body) continue;
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    object.SetLayer(kThrownLayer);
    const engine::Vec3 at = object.transform().position();
    const engine::Vec2 away{at.x - centre.x, at.y - centre.y};
    const float distance = glm::length(away);
    // A body exactly at the centre gets no force, but is already dynamic and on the thrown layer.
    if (distance == 0.0f) continue;
    const engine::Vec2 direction = distance > kNoDirection ? away / distance : engine::Vec2(0.0f);
    // Distance sets only the direction: an offset of (3, 4) has length 5 and direction (0.6, 0.8),
    // so a strength of 100 gives (60, 80).
    const engine::Vec2 force = direction * explosiveForce;
    body->AddForce(force);
    engine::Log::Info("Force applied: " + Text(force));
  }
}

}  // namespace game
