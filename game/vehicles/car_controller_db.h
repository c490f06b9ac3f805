#pragma once
// The player's car controller. For now only what the drawing controller reaches: the live
// instance and starting the car (with its engine sound); the driver's flags, the roof sensors,
// the no-draw zone tied to the car, driving, winning and the destruction routine come with the
// car itself.

#include "engine/base/handle.h"
#include "engine/object/component.h"

namespace game {

class CarControllerDB : public engine::Component {
 public:
  static inline engine::Handle<CarControllerDB> instance;  ///< the one live car controller

  bool carStartMoving = false;  ///< the car has been started

  /// Keeps the first live controller; a later copy destroys its car's object.
  void Awake() override;

  /// Starts (true: the looping acceleration sound starts) or holds (false) the car.
  void moveTheCar(bool b);
};

}  // namespace game
