#include "game/elements/pressure_plates.h"

#include "engine/base/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/elements/fade_group.h"
#include "game/presentation/move_sample.h"
#include "game/presentation/move_sample_once.h"

namespace game {

void PressurePlate::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !PressedBy(collision.gameObject->tag())) return;
  if (engine::Object* target = triggeredObject.get()) Switch(*target);
  if (auto* look = GetComponent<engine::SpriteRenderer>()) look->sprite = obstacleBtnOn;
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

bool PressurePlate::PressedBy(std::string_view tag) const {
  return tag == "car" || tag == "enemy_cars" || tag == "line";
}

void TriggerAppear::Switch(engine::Object& target) {
  if (auto* group = target.GetComponent<Appear>()) group->turningSpriteOn = true;
}

void TriggerDisappear::Switch(engine::Object& target) {
  if (auto* group = target.GetComponent<Disappear>()) group->turningSpriteOff = true;
}

void TriggerObstacle::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::Log::Info("Colidded!!!");
  if (collision.gameObject && PressedBy(collision.gameObject->tag())) engine::Log::Info("Inside check");
  PressurePlate::OnCollisionEnter2D(collision);
}

bool TriggerObstacle::PressedBy(std::string_view tag) const {
  return PressurePlate::PressedBy(tag) || tag == "obstacle";
}

void TriggerObstacle::Switch(engine::Object& target) {
  if (auto* mover = target.GetComponent<MoveSampleOnce>()) mover->forwardMove = true;
}

void TriggerObstacleStop::Switch(engine::Object& target) {
  if (auto* shuttle = target.GetComponent<MoveSample>()) shuttle->stopMove = true;
}

}  // namespace game
