#pragma once
// A teleporter's entrance. A car carrying the second car controller (CarControler) that enters
// its trigger while `isTeleportActive` is set is sent through `teleporter`: the entrance logs
// "teleport triggered!!" and runs the teleporter's routine hosted on itself, so hiding or
// destroying the entrance stops a teleport in progress and leaves the car hidden. Objects without
// that controller (the main controller alone, a wheel, a stone) pass through untouched.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "game/elements/teleporter.h"

namespace game {

class TeleportTrigger : public engine::Component {
 public:
  engine::Handle<Teleporter> teleporter;  ///< setting: the teleporter this entrance feeds
  bool isTeleportActive = true;           ///< setting: the entrance works

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
