#pragma once
// The second car controller. Other parts of the game look for it on the player's car (the level
// loader, the follow camera, teleport entrances). It gives the chassis its centre of mass and a
// constant extra downward push, repeats the win sequence at the flag (advancing only the open
// levels), and drives the wheels with ramped motors once an authored call starts it; nothing in
// the game itself starts it. On a car that also carries CarControllerDB both react to the same
// contacts and their effects add up; the level-complete flow comes from the other one.

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "game/vehicles/first_component.h"
#include "game/vehicles/player_control.h"

namespace game {

class CarControler : public engine::Component {
 public:
  // Settings.
  engine::Handle<engine::WheelJoint2D> car_wheelJoint2d_front;
  engine::Handle<engine::WheelJoint2D> car_wheelJoint2d_back;
  engine::Handle<engine::Object> noDrawZone;
  std::vector<engine::Handle<engine::Object>> rolloverCheck;  ///< roof sensors
  engine::Handle<PlayerControl> playerControl;  ///< the driver figure: what it shows
  engine::Vec2 centerOfMass{2.0f, -2.5f};  ///< in the chassis's own frame
  engine::Vec2 downForce{0.0f, -50.0f};    ///< pushed every frame, not scaled by the frame time
  bool useAccelerate = false;      ///< ramp the motors while started
  float accelerateValue = 0.0f;    ///< front motor speed added per fixed step
  float frontMotorLimit = 0.0f;    ///< highest front motor speed
  float backMotorLimit = 0.0f;     ///< highest back motor speed

  // Run-time state.
  engine::Handle<engine::Rigidbody2D> rB2D;  ///< the body on the car's own object, taken at Start
  bool carStartMoving = false;
  bool playOnce = true;  ///< the win flag has not been taken yet
  engine::JointMotor2D motorFront{0.0f, 0.0f};
  engine::JointMotor2D motorBack{0.0f, 0.0f};

  /// Takes the body, holds the car, sets the centre of mass, switches the roof sensors off.
  void Start() override;
  /// The extra downward push, started or not.
  void Update() override;
  /// The motor ramp, while started with `useAccelerate`.
  void FixedUpdate() override;
  /// The win flag.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// An obstacle, spike or enemy car ends the stick figures' level; destroys nothing itself.
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  /// Starts (true: sensors armed, sound, bodies dynamic, no-draw zone off) or holds the car; the
  /// wheel motors run exactly while started.
  void moveTheCar(bool b);
  void DestroyCheckStatus(bool status);
  void TurnDrawZoneOff();

  // Timed calls by name, hosted on the car.
  void LevelEnd();
  void destroy_cars();

 private:
  FirstComponent<engine::Rigidbody2D> ownBody_;  ///< pushed down every frame
};

}  // namespace game
