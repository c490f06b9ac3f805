#pragma once
// Tells the player when to start over: once the started car has made no progress for a while
// (stuck against a line or a gate, upright and going nowhere), the replay button it sits on pulses
// until the car moves on or the attempt ends. The attempt itself is never ended here: the rules of
// the level stay as they are.

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace game {

class StuckCarPulse : public engine::Component {
 public:
  float stuckSeconds = 3.0f;      ///< game seconds without progress before the pulse
  float progressDistance = 0.3f;  ///< world units the car must move away to count as progress
  float pulseScale = 1.18f;       ///< the button's size at the top of a beat
  float beatSeconds = 0.45f;      ///< one way of the pulse

  void Update() override;
  bool pulsing() const { return pulsing_; }

 private:
  void StartPulse();
  void StopPulse();
  /// Back to watching from `carAt`.
  void Progressed(engine::Vec2 carAt);

  bool watching_ = false;         ///< the car has started and the attempt goes on
  engine::Vec2 lastProgressAt_{};  ///< where the car was when it last made progress
  float sinceProgress_ = 0.0f;
  bool pulsing_ = false;
};

}  // namespace game
