/*
 * Shuttles an object between two points by one bounded step per frame, swapping forwardMove and
 * backMove on arrival.
 */
#include "game/presentation/move_sample.h"

#include "engine/object/object.h"
#include "engine/time/time.h"
#include "game/presentation/step_toward.h"

namespace game {

void MoveSample::Start() {
  startPosition = transform().position();
  forwardMove = true;
}

void MoveSample::Update() {
  engine::Transform& moved = transform();
  const float step = speed * services().Get<engine::Time>().deltaTime;
  // Returns before the direction flags are read, so nothing turns the object round while stopMove
  // is set. With speed 2, it heads home at 10 units per second.
  if (stopMove) {
    moved.SetPosition(StepToward(moved.position(), startPosition, kStopSpeedFactor * step));
    return;
  }
  if (backMove) moved.SetPosition(StepToward(moved.position(), startPosition, step));
  if (forwardMove) moved.SetPosition(StepToward(moved.position(), endPosition, step));
  if (forwardMove && Arrived(moved.position(), endPosition)) {
    forwardMove = false;
    backMove = true;
  }
  if (backMove && Arrived(moved.position(), startPosition)) {
    forwardMove = true;
    backMove = false;
  }
}

}  // namespace game
