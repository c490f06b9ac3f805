/*
 * Steps the object toward endPosition each frame until it arrives; raising forwardMove again after
 * changing endPosition starts another trip.
 */
#include "game/presentation/move_sample_once.h"

#include "engine/object/object.h"
#include "engine/time/time.h"
#include "game/presentation/step_toward.h"

namespace game {

void MoveSampleOnce::Update() {
  if (!forwardMove) return;
  engine::Transform& moved = transform();
  moved.SetPosition(StepToward(moved.position(), endPosition, speed * services().Get<engine::Time>().deltaTime));
  if (Arrived(moved.position(), endPosition)) forwardMove = false;
}

}  // namespace game
