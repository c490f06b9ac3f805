#pragma once
// Things that spin: coins, saws, wheels, rays behind a reward.
//
//   AutoRotate           a steady spin in degrees per second
//   AutoRotateWithDelay  spin, slow down, rest and start again, in degrees per frame
//   RotateSample         a per-frame turn switched by `forwardRotate` (the menu car's wheels)
//   RepeatingAutoRotate  a sudden turn every `repeatTime` seconds (a ticking hand)
//   RotateLoop           a tween to fixed angles, looping as the author picks

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "game/presentation/loop_type.h"

namespace game {

/// The axes a spin turns about.
enum class Space { Self, World };

class AutoRotate : public engine::Component {
 public:
  Space RotationSpace = Space::Self;  ///< setting
  engine::Vec3 RotationSpeed{100.0f, 0.0f, 0.0f};      ///< setting: degrees per second about each axis

  /// Turns by RotationSpeed × the frame's time.
  void Update() override;

 private:
  engine::Vec3 turnStep_{0.0f};  ///< the step in degrees that turn_ turns by
  engine::Quat turn_{};
  bool turnKnown_ = false;
};

class AutoRotateWithDelay : public engine::Component {
 public:
  Space RotationSpace = Space::Self;  ///< setting
  engine::Vec3 RotationSpeed{0.0f};  ///< setting: degrees per frame; lowered while slowing down
  engine::Vec3 SlowDownRate{0.0f};   ///< setting: degrees per frame taken off each frame of the slow-down
  float initialDelay = 0.0f;         ///< setting: rest before the spin
  float slowDownDelay = 0.0f;        ///< setting: how long it spins at full speed
  float restartDelay = 0.0f;         ///< setting: how long the slow-down lasts before a new cycle
  bool isRotating = false;
  bool isSlowingDown = false;        ///< once set, stays set: later rests already slow down
  bool isStop = false;               ///< raised from outside: no more turning
  engine::Vec3 startSpeed{0.0f};     ///< RotationSpeed as authored, restored at each cycle

  /// Remembers the start speed and begins the first cycle.
  void Start() override;
  void Update() override;

 private:
  engine::Routine Cycle();
};

class RotateSample : public engine::Component {
 public:
  engine::Vec3 rotation{0.0f};  ///< setting: degrees per frame, about the object's own axes
  bool forwardRotate = false;   ///< turning only while set

  void Update() override;
};

class RepeatingAutoRotate : public engine::Component {
 public:
  engine::Vec3 rotateTo{0.0f};  ///< setting: degrees added at each step, own axes
  float startDelay = 0.0f;      ///< setting
  float repeatTime = 1.0f;      ///< setting: seconds between steps

  /// Arranges the first step after startDelay, then one every repeatTime.
  void Start() override;
  /// Turns by rotateTo at once.
  void Rotate();
};

class RotateLoop : public engine::Component {
 public:
  engine::Vec3 rotation{0.0f};     ///< setting: the local angles to turn to
  float time = 1.0f;               ///< setting
  LoopType type = LoopType::Once;  ///< setting

  void Start() override;
};

/// Turns `transform` by `degrees` about its own axes or the world's.
void RotateBy(engine::Transform& transform, engine::Vec3 degrees, Space space);
/// The same turn, given as a rotation.
void RotateBy(engine::Transform& transform, engine::Quat turn, Space space);

}  // namespace game
