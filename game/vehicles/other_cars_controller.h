#pragma once
// The enemy car of a level: it waits with its motors off (the level flow also makes its body
// static 0.8 s after the scene starts) and drives at the moment the player's line is accepted,
// with the motor speeds and torques authored on its wheel joints. The player car's win destroys
// it two seconds after the flag.
//
// A line drawn quickly is accepted before the level flow's hold at 0.8 s, which would then fix
// the car that has just started in place for good; a started car keeps its body dynamic.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/physics/wheel_joint2d.h"

namespace game {

class OtherCarsController : public engine::Component {
 public:
  static inline engine::Handle<OtherCarsController> instance;  ///< the one live enemy-car controller

  engine::Handle<engine::WheelJoint2D> car_wheelJoint2d_front;  ///< driven wheels; speeds are authored
  engine::Handle<engine::WheelJoint2D> car_wheelJoint2d_back;

  /// Keeps the first live controller; a later copy destroys its object.
  void Awake() override;
  /// Holds the car.
  void Start() override;
  /// Keeps a started car's body dynamic.
  void FixedUpdate() override;

  /// With true the body on this car's own object becomes dynamic; the wheel motors run exactly
  /// when `status` is true.
  void moveTheCar(bool status);
  /// Destroys this car's object (the player's car won).
  void destoryCar();

 private:
  bool driving_ = false;  ///< started by moveTheCar(true)
};

}  // namespace game
