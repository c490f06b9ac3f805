/*
 * Drives a car through an endless loop of legs, with atStart, atMid and atEnd naming the current
 * one. Update moves the car toward that leg's target and, on arrival, starts the Wait routine,
 * which stills the dust and wheels, pauses and only then switches the flags. The return is no
 * drive: in one frame the car is put back at its start.
 */
#include "game/menu/menu_car_control.h"

#include <glm/geometric.hpp>

#include "engine/time/time.h"

namespace game {

void MenuCarControl::Start() {
  atStart = true;
  startPosition = transform().localPosition();
  midPosition = startPosition + engine::Vec3(kMidDistance, 0.0f, 0.0f);
  endPosition = startPosition + engine::Vec3(kEndDistance, 0.0f, 0.0f);
}

void MenuCarControl::Update() {
  if (atStart) {
    if (DriveToward(midPosition)) StartRoutine(Wait(kMidWait, Leg::mid));
  } else if (atMid) {
    if (DriveToward(endPosition)) StartRoutine(Wait(0.0f, Leg::end));
  } else if (atEnd) {
    engine::Object& car = gameObject();
    // The children are switched off around the jump and on again once the flags name the first
    // leg.
    for (std::size_t i = 0; i < car.childCount(); ++i) car.child(i).SetActive(false);
    transform().SetLocalPosition(startPosition);
    atStart = true;
    atMid = atEnd = false;
    for (std::size_t i = 0; i < car.childCount(); ++i) car.child(i).SetActive(true);
  }
}

bool MenuCarControl::DriveToward(engine::Vec3 target) {
  const engine::Vec3 from = transform().localPosition();
  const engine::Vec3 toTarget = target - from;
  const float distance = glm::length(toTarget);
  const float step = speed * services().Get<engine::Time>().deltaTime;
  // A step that reaches or passes the target lands on it exactly. At speed 200 a 0.02 s frame
  // allows 4 units, so with 3 left the car takes the target's own position.
  const engine::Vec3 to = distance <= step || distance == 0.0f ? target : from + toTarget * (step / distance);
  transform().SetLocalPosition(to);
  const engine::Vec3 left = target - to;
  return glm::dot(left, left) < 1e-10f;
}

engine::Routine MenuCarControl::Wait(float seconds, Leg next) {
  SetDriving(false);
  co_await engine::Wait(seconds);
  atStart = false;
  atMid = next == Leg::mid;
  atEnd = next == Leg::end;
  SetDriving(true);
}

void MenuCarControl::SetDriving(bool driving) {
  if (engine::Object* dust = particles.get()) dust->SetActive(driving);
  if (RotateSample* wheel = wheel1.get()) wheel->SetEnabled(driving);
  if (RotateSample* wheel = wheel2.get()) wheel->SetEnabled(driving);
}

}  // namespace game
