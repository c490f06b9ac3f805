/*
 * Filters what enters the trigger and hands an accepted car's handle to the linked teleporter;
 * with no teleporter linked, the entry is logged and nothing moves.
 */
#include "game/elements/teleport_trigger.h"

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/collider2d.h"
#include "game/vehicles/car_controler.h"

namespace game {

void TeleportTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Object& entering = other.gameObject();
  if (!entering.GetComponent<CarControler>() || !isTeleportActive) return;
  engine::Log::Info("teleport triggered!!");
  if (Teleporter* exit = teleporter.get()) StartRoutine(exit->Teleport(engine::Handle<engine::Object>(entering)));
}

}  // namespace game
