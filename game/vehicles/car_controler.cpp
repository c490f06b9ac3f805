/*
 * Runs the chassis push, the motor ramp and a win sequence for a car. Start holds the car; the
 * ramp in FixedUpdate stays idle until moveTheCar(true) sets carStartMoving, and also needs
 * useAccelerate. Touching the flag sets shared Constants flags at once and leaves the rest to two
 * timed calls, the later of which destroys the car. A crash only raises the shared
 * CharacterController flags, which the stick figures pick up in their own Update.
 */
#include "game/vehicles/car_controler.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "game/shell/audio_manager.h"
#include "game/shell/game_sound_manager.h"
#include "game/state/constants.h"
#include "game/state/level_flow.h"
#include "game/vehicles/character_controller.h"
#include "game/vehicles/other_cars_controller.h"

namespace game {

void CarControler::Start() {
  rB2D = GetComponent<engine::Rigidbody2D>();
  moveTheCar(false);
  if (engine::Rigidbody2D* body = rB2D.get()) body->SetCenterOfMass(centerOfMass);
  DestroyCheckStatus(false);
}

void CarControler::Update() {
  if (auto* body = ownBody_.Of(gameObject())) {
    const engine::Vec3 at = transform().position();
    body->AddForceAtPosition(downForce, {at.x, at.y});
  }
}

// Each step adds accelerateValue to the front speed and four fifths of it to the back: with 50,
// front gains 50 and back 40. The clamp stops at 0, so a negative value slows the wheels but never
// reverses them. The limits must not be negative, since std::clamp needs its low bound no higher
// than its high one; at their default of 0 the speeds stay 0.
void CarControler::FixedUpdate() {
  if (!carStartMoving || !useAccelerate) return;
  motorFront.motorSpeed = std::clamp(motorFront.motorSpeed + accelerateValue, 0.0f, frontMotorLimit);
  motorBack.motorSpeed = std::clamp(motorBack.motorSpeed + accelerateValue / 1.25f, 0.0f, backMotorLimit);
  if (engine::WheelJoint2D* front = car_wheelJoint2d_front.get()) {
    // The stored motor starts with zero torque, so the joint's own torque is copied in before
    // SetMotor, which would otherwise overwrite it.
    motorFront.maxMotorTorque = front->motor().maxMotorTorque;
    front->SetMotor(motorFront);
  }
  if (engine::WheelJoint2D* back = car_wheelJoint2d_back.get()) {
    motorBack.maxMotorTorque = back->motor().maxMotorTorque;
    back->SetMotor(motorBack);
  }
  if (engine::Rigidbody2D* body = rB2D.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  TurnDrawZoneOff();
}

void CarControler::moveTheCar(bool b) {
  if (PlayerControl* driver = playerControl.get()) driver->SetFlags(b, !b, !b);
  if (b) {
    DestroyCheckStatus(true);
    if (GameSoundManager* sound = GameSoundManager::instance.get()) {
      sound->PlayaudioCLip(GameSoundManager::GamesAudioClipsList::car_acceleration);
    }
    if (engine::Rigidbody2D* body = rB2D.get()) {
      body->SetFreezeRotation(false);
      body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    }
    for (const auto& joint : {car_wheelJoint2d_front, car_wheelJoint2d_back}) {
      engine::WheelJoint2D* wheel = joint.get();
      if (engine::Rigidbody2D* body = wheel ? wheel->connectedBody() : nullptr) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    }
    TurnDrawZoneOff();
  }
  // Holding the car only clears this flag and switches the motors off; body types and freed
  // rotation stay as a start left them.
  carStartMoving = b;
  for (const auto& joint : {car_wheelJoint2d_front, car_wheelJoint2d_back}) {
    if (engine::WheelJoint2D* wheel = joint.get()) wheel->SetUseMotor(b);
  }
}

void CarControler::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Win_Flag") || !playOnce) return;
  Constants::levelComplete = true;
  DestroyCheckStatus(false);
  if (PlayerControl* driver = playerControl.get()) driver->SetFlags(false, true, false);
  playOnce = false;
  if (SceneFlow* manager = SceneFlow::current.get()) {
    if (engine::Object* confetti = manager->confettiPanel.get()) confetti->SetActive(true);
  }
  if (AudioManager* audio = AudioManager::instance.get()) audio->playWinSound();
  Invoke(&CarControler::LevelEnd, 0.8f);
  if (LevelFlow* level = LevelFlow::current.get()) level->winLevelUpdate();
  Invoke(&CarControler::destroy_cars, 2.0f);
}

void CarControler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Object* other = collision.gameObject;
  if (!other) return;
  // Hazards count even after the win, while an enemy car no longer does once the level is
  // complete.
  const bool hazard = other->CompareTag("obstacle") || other->CompareTag("sharpObject");
  const bool enemy = other->CompareTag("enemy_cars") && !Constants::levelComplete;
  if (!hazard && !enemy) return;
  CharacterController::lose = true;
  CharacterController::levelEnded = true;
  engine::Log::Info("Obstacle destroy call by : " + other->name());
}

void CarControler::DestroyCheckStatus(bool status) {
  for (const auto& sensor : rolloverCheck) {
    if (engine::Object* object = sensor.get()) {
      if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->SetEnabled(status);
    }
  }
}

void CarControler::TurnDrawZoneOff() {
  if (engine::Object* zone = noDrawZone.get()) zone->SetActive(false);
  Constants::turnOffNoDrawZone = true;
}

void CarControler::LevelEnd() { Constants::levelEnd = true; }

void CarControler::destroy_cars() {
  if (SceneFlow* manager = SceneFlow::current.get()) manager->playerWinLevel();
  // The win is reported before the car goes, and nothing after Destroy uses a member of this
  // component.
  engine::Destroy(gameObject());
  if (OtherCarsController* other = OtherCarsController::instance.get()) other->destoryCar();
}

}  // namespace game
