/*
 * Polls the flag each frame and keeps hiding the target while it is set.
 */
#include "game/presentation/turn_off.h"

#include "game/state/constants.h"

namespace game {

void TurnOff::Update() {
  if (!Constants::turnOffNoDrawZone) return;
  if (engine::Object* target = objectToTurnOff.get()) target->SetActive(false);
}

}  // namespace game
