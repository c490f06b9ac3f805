#pragma once
// A teleporter's exit: where a car that entered one of its entrances (TeleportTrigger) comes out.
//
// The teleport routine hides the object, waits `teleportDelay`, puts it at the world position of
// `teleportTarget` (its rotation unchanged), waits `teleportTime`, then shows it again as a
// dynamic body. The routine runs hosted on the entrance that started it, so hiding or destroying
// that entrance stops it and leaves the object hidden.
//
// The teleporter remembers only the latest object sent through it: when two teleports overlap,
// both switch the collider of that latest object, while each hides, moves, shows and releases
// its own.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace game {

class Teleporter : public engine::Component {
 public:
  static constexpr float kDefaultDelay = 0.5f;
  static constexpr float kDefaultTime = 0.3f;

  engine::Handle<engine::Object> teleportObject;  ///< the object sent through most recently
  engine::Handle<engine::Object> teleportTarget;  ///< setting: where the object comes out
  float teleportDelay = kDefaultDelay;  ///< setting: seconds hidden before the move
  float teleportTime = kDefaultTime;    ///< setting: seconds between the move and the release

  /// The teleport of `object`, for its entrance to run as a routine hosted on itself.
  engine::Routine Teleport(engine::Handle<engine::Object> object);

 private:
  /// Switches the collider on the latest object sent through, when there is one.
  void SwitchTeleportedCollider(bool enabled);
};

}  // namespace game
