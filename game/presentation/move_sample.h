#pragma once
// A shuttle between the object's start position and an end position, at `speed` units per second.
// The obstacle-stop plate raises `stopMove`: from then on the object heads home at five times the
// speed and stays there.

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace game {

class MoveSample : public engine::Component {
 public:
  static constexpr float kStopSpeedFactor = 5.0f;  ///< how much faster the trip home is

  float speed = 1.0f;           ///< setting: units per second
  engine::Vec3 startPosition{0.0f};  ///< world position; taken from the object before its first frame
  engine::Vec3 endPosition{0.0f};    ///< setting: world position of the far end
  bool forwardMove = false;     ///< heading for endPosition
  bool backMove = false;        ///< heading for startPosition
  bool stopMove = false;        ///< raised from outside: go home and stay

  /// Remembers the start position and sets off forward.
  void Start() override;
  void Update() override;
};

}  // namespace game
