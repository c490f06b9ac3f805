/*
 * Drives the player's car and ends the attempt in one of two ways. Update turns the started state
 * into a drive speed and torque factor, and FixedUpdate passes them to the chassis and wheel
 * joints. The flag starts the win sequence through timed calls; a crash or a fall starts the
 * destruction routine, whose later steps follow its own waits. playOnce and isCarLose keep each
 * ending from running twice, and a car already lost can't win.
 */
#include "game/vehicles/car_controller_db.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "game/shell/audio_manager.h"
#include "game/shell/game_sound_manager.h"
#include "game/state/constants.h"
#include "game/state/level_flow.h"
#include "game/vehicles/character_controller.h"
#include "game/vehicles/other_cars_controller.h"

namespace game {
namespace {

void ShowDriver(const engine::Handle<PlayerControl>& driver, bool start, bool win, bool lose) {
  if (PlayerControl* figure = driver.get()) figure->SetFlags(start, win, lose);
}

void PlayCarSound(GameSoundManager::GamesAudioClipsList clip) {
  if (GameSoundManager* sound = GameSoundManager::instance.get()) sound->PlayaudioCLip(clip);
}

}  // namespace

void CarControllerDB::Awake() {
  engine::ClaimSingleInstance(instance, *this);
  // A body assigned on the template is kept; the lookup only fills an empty handle.
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  DestroyCheckStatus(false);
}

// Runs on every enable, so a car switched off and on again is held until moveTheCar(true) is
// called.
void CarControllerDB::OnEnable() {
  if (engine::Rigidbody2D* body = rb.get()) body->SetKinematic(true);
  moveTheCar(false);
}

void CarControllerDB::moveTheCar(bool b) {
  ShowDriver(playerControl, b, !b, !b);
  if (b) {
    DestroyCheckStatus(true);
    PlayCarSound(GameSoundManager::GamesAudioClipsList::car_acceleration);
    TurnDrawZoneOff();
  }
  // Holding doesn't reset movement, and FixedUpdate chooses the motor state from movement alone,
  // so the wheel motors of a car that has driven stay on after a hold.
  carStartMoving = b;
}

void CarControllerDB::Update() {
  if (carStartMoving) {
    if (engine::Rigidbody2D* body = rb.get()) body->SetKinematic(false);
    // With the default speed of 1500 the front motor gets 750, and the back one 750 * 0.8 = 600.
    movement = speed * 0.5f;
    rotation = 1.0f;
  }
  // Below the limit this starts a routine every frame; isCarLose ends all but the first at once.
  if (transform().position().y < kFallDepth) StartDestruction();
}

void CarControllerDB::FixedUpdate() {
  if (carStartMoving) {
    // Repeated every step while driving, so a zone switched on again in the meantime is hidden at
    // the next step.
    TurnDrawZoneOff();
    if (engine::Rigidbody2D* body = rb.get()) body->AddTorque(rotation * rotationSpeed * engine::Time::kFixedDeltaTime);
  }
  engine::WheelJoint2D* front = frontWheel.get();
  engine::WheelJoint2D* back = backWheel.get();
  // Both joints are needed: with one missing, neither motor is touched, though the chassis torque
  // above has already been applied.
  if (!front || !back) return;
  const bool driving = movement != 0.0f;
  if (driving) {
    front->SetMotor({.motorSpeed = movement, .maxMotorTorque = kFrontMotorTorque});
    back->SetMotor({.motorSpeed = movement * backwheelFactor, .maxMotorTorque = kBackMotorTorque});
  }
  front->SetUseMotor(driving);
  back->SetUseMotor(driving);
}

void CarControllerDB::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Win_Flag") || isCarLose || !playOnce) return;
  // Cleared before anything else, so another contact with the flag can't advance the saved level
  // or queue the timed calls again.
  playOnce = false;
  Constants::levelComplete = true;
  DestroyCheckStatus(false);
  ShowDriver(playerControl, false, true, false);
  if (SceneFlow* manager = SceneFlow::current.get()) engine::SetActiveIfPresent(manager->confettiPanel, true);
  if (AudioManager* audio = AudioManager::instance.get()) audio->playWinSound();
  Invoke(&CarControllerDB::LevelEnd, 0.8f);
  if (LevelFlow* level = LevelFlow::current.get()) {
    engine::SetActiveIfPresent(level->replayButton, false);
    level->winlevelUpdateValues();
  }
  Invoke(&CarControllerDB::CallLevelComplete, 1.5f);
  Invoke(&CarControllerDB::destroy_cars, 2.0f);
}

void CarControllerDB::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Object* other = collision.gameObject;
  if (!other) return;
  const bool hazard = other->CompareTag("obstacle") || other->CompareTag("sharpObject");
  // An enemy car counts only while the attempt is open; obstacles and spikes pass at any time, and
  // a repeated hit just starts a routine that ends at once.
  const bool enemy = other->CompareTag("enemy_cars") && !isCarLose && !Constants::levelComplete;
  if (!hazard && !enemy) return;
  CharacterController::lose = true;
  CharacterController::levelEnded = true;
  StartDestruction();
  engine::Log::Info("Obstacle destroy call by : " + other->name());
}

void CarControllerDB::StartDestruction() { StartRoutine(Car_rellover()); }

engine::Routine CarControllerDB::Car_rellover() {
  // The check sits inside the routine, so callers can start one without asking first. The flag is
  // set before the first wait, which leaves no gap for a second routine to get through.
  if (isCarLose) co_return;
  // The routine may run on another host; after a wait the car is reached through its handle.
  const engine::Handle<CarControllerDB> self(this);
  isCarLose = true;
  moveTheCar(false);
  // Must follow moveTheCar(false), which sets the driver's win and lose flags together; this call
  // leaves only lose set.
  ShowDriver(playerControl, false, false, true);
  Invoke(&CarControllerDB::LoseScreenshotDelay, 0.1f);
  for (const auto& object : explosionObjectsOff) engine::SetActiveIfPresent(object, false);
  Invoke(&CarControllerDB::CallLevelFail, 1.5f);
  if (auto* outline = GetComponent<engine::PolygonCollider2D>()) outline->SetEnabled(false);
  if (PlayerControl* figure = playerControl.get()) {
    if (auto* body = figure->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }
  // The chassis sprite is switched off here only when there is an effect to replace it.
  if (CarBreakApart* effect = explosion.get()) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    effect->Explode();
  }
  PlayCarSound(GameSoundManager::GamesAudioClipsList::car_horn);
  if (AudioManager* audio = AudioManager::instance.get()) audio->playExplosionSound();
  engine::SetActiveIfPresent(explosionEffects, true);
  engine::SetActiveIfPresent(smokeEffects, false);
  co_await engine::Wait(3.0f);

  // Only the static SceneFlow handle is used after this wait, so the step works even if the car is
  // already gone.
  if (SceneFlow* manager = SceneFlow::current.get()) manager->playerLoseLevel();
  co_await engine::Wait(2.0f);

  // Both waits add up to 5 seconds; by then the car may have been destroyed elsewhere, in which
  // case the handle is empty and nothing happens.
  if (CarControllerDB* car = self.get()) engine::Destroy(car->gameObject());
}

void CarControllerDB::DestroyCheckStatus(bool status) {
  for (const auto& sensor : rolloverCheck) {
    if (engine::Object* object = sensor.get()) {
      if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->SetEnabled(status);
    }
  }
}

void CarControllerDB::TurnDrawZoneOff() {
  engine::SetActiveIfPresent(noDrawZone, false);
  Constants::turnOffNoDrawZone = true;
}

void CarControllerDB::Colliders(bool status) {
  for (const auto& handle : list) {
    if (engine::Collider2D* collider = handle.get()) collider->SetEnabled(status);
  }
}

void CarControllerDB::LevelEnd() { Constants::levelEnd = true; }

void CarControllerDB::CallLevelComplete() {
  if (SceneFlow* manager = SceneFlow::current.get()) manager->LevelCompleteActive();
}

void CarControllerDB::destroy_cars() {
  if (SceneFlow* manager = SceneFlow::current.get()) manager->playerWinLevel();
  engine::Destroy(gameObject());
  if (OtherCarsController* other = OtherCarsController::instance.get()) other->destoryCar();
}

void CarControllerDB::LoseScreenshotDelay() { Constants::levelEnd = true; }

void CarControllerDB::CallLevelFail() {
  if (SceneFlow* manager = SceneFlow::current.get()) manager->LevelFailActive();
}

}  // namespace game
