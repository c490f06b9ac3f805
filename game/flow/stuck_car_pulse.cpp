/*
 * Each frame this measures how far the car is from a stored anchor point, moves the anchor when
 * the car gets far enough, and otherwise lets a timer run until the scale tween starts. New
 * progress and the end of the attempt both lead to StopPulse, so the tween and its flag change
 * together.
 */
#include "game/flow/stuck_car_pulse.h"

#include <glm/geometric.hpp>

#include "engine/object/object.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/state/constants.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void StuckCarPulse::Update() {
  const CarControllerDB* car = CarControllerDB::instance.get();
  const bool attemptGoesOn = car && car->carStartMoving && !Constants::levelComplete && !Constants::levelEnd;
  if (!attemptGoesOn) {
    watching_ = false;
    StopPulse();
    return;
  }
  const engine::Vec3 position = car->gameObject().transform().position();
  const engine::Vec2 carAt{position.x, position.y};
  if (!watching_) {
    watching_ = true;
    Progressed(carAt);
    return;
  }
  // The distance is taken from the anchor, not from the last frame, so slow creeping adds up,
  // while rocking within 0.3 units still counts as stuck.
  if (glm::distance(carAt, lastProgressAt_) >= progressDistance) {
    Progressed(carAt);
    return;
  }
  sinceProgress_ += services().Get<engine::Time>().deltaTime;
  if (sinceProgress_ >= stuckSeconds) StartPulse();
}

void StuckCarPulse::Progressed(engine::Vec2 carAt) {
  lastProgressAt_ = carAt;
  sinceProgress_ = 0.0f;
  StopPulse();
}

void StuckCarPulse::StartPulse() {
  // Update calls this every frame while the car stays stuck; without the guard each call would
  // start another tween.
  if (pulsing_) return;
  pulsing_ = true;
  services().Get<engine::Tweens>()
      .Scale(gameObject(), {pulseScale, pulseScale, 1.0f}, beatSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetPingPong();
}

void StuckCarPulse::StopPulse() {
  if (!pulsing_) return;
  pulsing_ = false;
  services().Get<engine::Tweens>().Cancel(gameObject());
  // The beat can be cut off at any size, so the scale is put back to 1 by hand.
  gameObject().transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace game
