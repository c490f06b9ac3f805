/*
 * Turns a solid contact into one flag raised on a target's component.
 * PressurePlate::OnCollisionEnter2D fixes the sequence: PressedBy decides, Switch raises the flag,
 * ShowPressed changes the look and disables the box. Derived plates replace only the steps that
 * differ, and the flagged component does the actual work in its own code. PressesPlates and
 * ShowPressed are free functions so that sharpObstacle can share them.
 */
#include "game/elements/pressure_plates.h"

#include "engine/base/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/elements/fade_group.h"
#include "game/elements/laser.h"
#include "game/elements/prop.h"
#include "game/presentation/move_sample.h"
#include "game/presentation/move_sample_once.h"

namespace game {

bool PressesPlates(const engine::Object& presser) {
  return presser.CompareTag("car") || presser.CompareTag("enemy_cars") || presser.CompareTag("line") ||
         presser.GetComponent<Prop>() != nullptr;
}

void ShowPressed(engine::Component& plate, const engine::Sprite& pressedLook) {
  if (auto* look = plate.GetComponent<engine::SpriteRenderer>()) look->sprite = pressedLook;
  // Disabling the box is what makes a plate single-use; no separate "pressed" flag is kept.
  if (auto* box = plate.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

void PressurePlate::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !PressedBy(*collision.gameObject)) return;
  // A missing target skips only the switch: the plate still shows its pressed look and is used up.
  if (engine::Object* target = triggeredObject.get()) Switch(*target);
  ShowPressed(*this, obstacleBtnOn);
}

bool PressurePlate::PressedBy(const engine::Object& presser) const { return PressesPlates(presser); }

void TriggerAppear::Switch(engine::Object& target) {
  if (auto* group = target.GetComponent<Appear>()) group->turningSpriteOn = true;
}

void TriggerDisappear::Switch(engine::Object& target) {
  if (auto* group = target.GetComponent<Disappear>()) group->turningSpriteOff = true;
}

void TriggerLaser::Switch(engine::Object& target) {
  if (auto* laser = target.GetComponent<Laser>()) laser->fireLaser = true;
}

void TriggerObstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::Log::Info("Colidded!!!");
  // This check is for the log alone. The base handler calls PressedBy again, so an override must
  // give the same answer twice and have no side effects.
  if (collision.gameObject && PressedBy(*collision.gameObject)) engine::Log::Info("Inside check");
  PressurePlate::OnCollisionEnter2D(collision);
}

bool TriggerObstacle::PressedBy(const engine::Object& presser) const {
  // The base handler reaches this override through virtual dispatch, so an "obstacle" contact
  // presses this plate without a handler of its own.
  return PressurePlate::PressedBy(presser) || presser.CompareTag("obstacle");
}

void TriggerObstacle::Switch(engine::Object& target) {
  if (auto* mover = target.GetComponent<MoveSampleOnce>()) mover->forwardMove = true;
}

void TriggerObstacleStop::Switch(engine::Object& target) {
  if (auto* shuttle = target.GetComponent<MoveSample>()) shuttle->stopMove = true;
}

}  // namespace game
