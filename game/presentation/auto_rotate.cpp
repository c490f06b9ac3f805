/*
 * Turns objects by per-frame updates, by repeated calls or by a tween. The delayed spin splits its
 * work: the Cycle routine waits and sets the phase flags, while Update reads them each frame to
 * turn at full speed or to slow down. Cycle ends by starting itself again, so the phases repeat.
 */
#include "game/presentation/auto_rotate.h"

#include <algorithm>
#include <cstring>

#include "engine/object/object.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace game {

void RotateBy(engine::Transform& transform, engine::Quat turn, Space space) {
  if (space == Space::Self) {
    transform.SetLocalRotation(transform.localRotation() * turn);  // as Transform::Rotate turns
  } else {
    // Order matters: a turn multiplied on the left acts about the world's axes, on the right, as
    // above, about the object's own.
    transform.SetRotation(turn * transform.rotation());
  }
}

void RotateBy(engine::Transform& transform, engine::Vec3 degrees, Space space) {
  RotateBy(transform, engine::EulerDegrees(degrees), space);
}

void AutoRotate::Update() {
  // Frames of one length turn by the same step: its rotation is made once.
  const engine::Vec3 step = RotationSpeed * services().Get<engine::Time>().deltaTime;
  // The comparison is by bytes, so a difference in the last bit makes a new rotation, and
  // turnKnown_ forces one on the first frame.
  if (!turnKnown_ || std::memcmp(&step, &turnStep_, sizeof step) != 0) {
    turnStep_ = step;
    turn_ = engine::EulerDegrees(step);
    turnKnown_ = true;
  }
  RotateBy(transform(), turn_, RotationSpace);
}

void AutoRotateWithDelay::Start() {
  // Has to be saved before Cycle starts, because Cycle begins by copying it back into
  // RotationSpeed.
  startSpeed = RotationSpeed;
  StartRoutine(Cycle());
}

engine::Routine AutoRotateWithDelay::Cycle() {
  RotationSpeed = startSpeed;
  co_await engine::Wait(initialDelay);
  isRotating = true;
  co_await engine::Wait(slowDownDelay);
  isRotating = false;
  isSlowingDown = true;
  co_await engine::Wait(restartDelay);
  StartRoutine(Cycle());
  co_await engine::NextFrame();
}

void AutoRotateWithDelay::Update() {
  if (isStop) return;
  if (isRotating) {
    RotateBy(transform(), RotationSpeed, RotationSpace);
  } else if (isSlowingDown) {
    // x and y may run backwards; z (the usual spin axis of a flat picture) stops at rest.
    RotationSpeed.x -= SlowDownRate.x;
    RotationSpeed.y -= SlowDownRate.y;
    // From 5 with a rate of 2, z goes to 3, 1 and 0 in three frames and then stays there.
    RotationSpeed.z = std::max(0.0f, RotationSpeed.z - SlowDownRate.z);
    RotateBy(transform(), RotationSpeed, RotationSpace);
  }
}

void RotateSample::Update() {
  if (forwardRotate) transform().Rotate(rotation);
}

void RepeatingAutoRotate::Start() { InvokeRepeating(&RepeatingAutoRotate::Rotate, startDelay, repeatTime); }

void RepeatingAutoRotate::Rotate() { transform().Rotate(rotateTo); }

void RotateLoop::Start() {
  ApplyLoop(services().Get<engine::Tweens>().Rotate(gameObject(), rotation, time), type);
}

}  // namespace game
