/*
 * Carries an object through hide, move and release as one routine with two waits. Only handles are
 * kept across the waits, and they are resolved again after each one, because either object may be
 * destroyed meanwhile.
 */
#include "game/elements/teleporter.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

engine::Routine Teleporter::Teleport(engine::Handle<engine::Object> object) {
  // The routine runs on the entrance: after a wait the teleporter is reached through its handle.
  const engine::Handle<Teleporter> self(this);
  teleportObject = object;
  // Needs `teleportObject` set first, since the helper works on that field and not on the
  // routine's argument.
  SwitchTeleportedCollider(false);
  if (engine::Object* travelling = object.get()) travelling->SetActive(false);
  co_await engine::Wait(teleportDelay);

  Teleporter* teleporter = self.get();
  engine::Object* travelling = object.get();
  if (!teleporter || !travelling) co_return;
  if (const engine::Object* target = teleporter->teleportTarget.get()) {
    travelling->transform().SetPosition(target->transform().position());
  }
  co_await engine::Wait(teleporter->teleportTime);

  // The pointer from before the wait may be stale, so it is fetched anew.
  travelling = object.get();
  if (!travelling) co_return;
  travelling->SetActive(true);
  if (Teleporter* latest = self.get()) latest->SwitchTeleportedCollider(true);
  if (auto* body = travelling->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void Teleporter::SwitchTeleportedCollider(bool enabled) {
  if (engine::Object* latest = teleportObject.get()) {
    if (auto* collider = latest->GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  }
}

}  // namespace game
