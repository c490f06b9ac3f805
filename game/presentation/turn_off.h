#pragma once
// Hides a start-only object once the car has started (Constants::turnOffNoDrawZone).

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace game {

class TurnOff : public engine::Component {
 public:
  engine::Handle<engine::Object> objectToTurnOff;  ///< setting

  void Update() override;
};

}  // namespace game
