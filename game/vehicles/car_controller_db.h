#pragma once
// The player's car controller. The car waits, held kinematic, until the player's line is
// accepted; from then on its two wheel motors drive it at a fixed speed with a small constant
// turning torque on the chassis. It decides how an attempt ends for the car: the win flag starts
// the win sequence; obstacles, spikes, enemy cars and a fall below the level start the one
// destruction routine `Car_rellover`, which other components (roof sensors, hazards) start too,
// each hosting it on itself.
//
// Timelines, in game seconds after the moment:
//   win flag:     0 levelComplete, the saved level advances; 0.8 LevelEnd; 1.5 CallLevelComplete;
//                 2.0 destroy_cars (playerWinLevel, the car and the enemy car destroyed)
//   destruction:  0 the car held and stripped; 0.1 LoseScreenshotDelay; 1.5 CallLevelFail;
//                 3.0 playerLoseLevel; 5.0 the car destroyed
// The timed calls are hosted on the car and cancelled with it. The routine's own steps (3 s and
// 5 s) run on its host: a host hidden at once (a bomb) runs only the first step.

#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/time/routine.h"
#include "game/vehicles/car_break_apart.h"
#include "game/vehicles/player_control.h"

namespace game {

class CarControllerDB : public engine::Component {
 public:
  static inline engine::Handle<CarControllerDB> instance;  ///< the one live car controller

  static constexpr float kFallDepth = -19.0f;        ///< world y below which the car is lost
  static constexpr float kFrontMotorTorque = 9000.0f;
  static constexpr float kBackMotorTorque = 7000.0f;

  // Settings, authored on the car's template.
  engine::Handle<engine::Object> explosionEffects;  ///< shown when the car is destroyed
  engine::Handle<engine::Object> smokeEffects;      ///< hidden when the car is destroyed
  engine::Handle<engine::Object> noDrawZone;        ///< a no-draw area hidden when the car starts
  engine::Handle<CarBreakApart> explosion;          ///< the break-apart effect, if the car has one
  std::vector<engine::Handle<engine::Object>> explosionObjectsOff;  ///< hidden when destroyed
  std::vector<engine::Handle<engine::Object>> rolloverCheck;  ///< roof sensors, armed while driving
  engine::Handle<PlayerControl> playerControl;      ///< the driver figure: what it shows; falls free when destroyed
  float speed = 1500.0f;          ///< drive speed; the front motor turns at half of it
  float rotationSpeed = 15.0f;    ///< chassis torque per second of game time, counter-clockwise
  engine::Handle<engine::WheelJoint2D> backWheel;
  engine::Handle<engine::WheelJoint2D> frontWheel;
  engine::Handle<engine::Rigidbody2D> rb;  ///< the chassis body; the one on this object when unset
  std::vector<engine::Handle<engine::Collider2D>> list;  ///< switched together by Colliders
  float backwheelFactor = 0.8f;   ///< back motor speed relative to the front's

  // Run-time state.
  bool isCarLose = false;       ///< the destruction routine has started; it never restarts
  bool carStartMoving = false;  ///< the car has been started
  float movement = 0.0f;        ///< front motor speed; set once the car moves, never lowered
  float rotation = 0.0f;        ///< torque factor; 1 once the car moves
  bool playOnce = true;         ///< the win flag has not been taken yet

  /// Keeps the first live controller (a later copy destroys its car); the roof sensors go off.
  void Awake() override;
  /// Holds the car: kinematic, not started.
  void OnEnable() override;
  /// Sets the drive once started; the fall check.
  void Update() override;
  /// Chassis torque and the wheel motors.
  void FixedUpdate() override;
  /// The win flag.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  /// Obstacles, spikes and enemy cars.
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  /// Starts (true: roof sensors armed, engine sound, no-draw zone off) or holds (false) the car.
  void moveTheCar(bool b);
  /// A new destruction routine; the caller hosts it (`host.StartRoutine(car.Car_rellover())`).
  /// Only the first one started does anything.
  engine::Routine Car_rellover();
  /// Switches the roof sensors' colliders.
  void DestroyCheckStatus(bool status);
  /// Hides the car's no-draw zone and hides the level's start-only objects.
  void TurnDrawZoneOff();
  /// Sets the enabled state of every collider in `list`.
  void Colliders(bool status);

  // Timed calls by name, hosted on the car.
  void LevelEnd();
  void CallLevelComplete();
  void destroy_cars();
  void LoseScreenshotDelay();
  void CallLevelFail();

 private:
  /// Hosts a destruction routine on the car itself.
  void StartDestruction();
};

}  // namespace game
