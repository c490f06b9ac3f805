#pragma once
// The car that drives across the main menu in a loop, in three legs: from where it stands 500
// layout units to the right, a 3 s stop (dust and wheels still), 700 more units, and back to the
// start. Positions are the car's local position: the menu's layout units, in which DrawLineAnim
// places its pointer too.
//
// Each frame spent at an arrival point starts another stop (the arrival test runs while the legs
// still name the old one); all of them end by setting the same next leg.

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"
#include "game/presentation/auto_rotate.h"

namespace game {

class MenuCarControl : public engine::Component {
 public:
  static constexpr float kMidDistance = 500.0f;  ///< from the start to the stop
  static constexpr float kEndDistance = 1200.0f;  ///< from the start to the end of the drive
  static constexpr float kMidWait = 3.0f;

  // Settings.
  engine::Handle<engine::Object> particles;   ///< the dust behind the car, shown while it drives
  engine::Handle<RotateSample> wheel1;        ///< the back wheel's turning
  engine::Handle<RotateSample> wheel2;        ///< the front wheel's turning
  float speed = 200.0f;                       ///< layout units per second

  // Run-time state.
  engine::Vec3 startPosition{0.0f};
  engine::Vec3 midPosition{0.0f};
  engine::Vec3 endPosition{0.0f};
  bool atStart = false;  ///< driving to the stop
  bool atMid = false;    ///< driving to the end
  bool atEnd = false;    ///< back to the start

  /// The three points, from where the car stands.
  void Start() override;
  /// One step of the current leg.
  void Update() override;

 private:
  enum class Leg { mid, end };
  /// Moves toward `target` by at most speed x the frame's time; true once there.
  bool DriveToward(engine::Vec3 target);
  /// Dust and wheels still for `seconds`, then the next leg, dust and wheels again.
  engine::Routine Wait(float seconds, Leg next);
  void SetDriving(bool driving);
};

}  // namespace game
