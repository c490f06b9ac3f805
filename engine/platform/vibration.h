#pragma once
// The device's vibration motor. A desktop has none: each vibration is an event in the log.

namespace engine {

class Vibration {
 public:
  /// Vibrates once (emits "vibrate").
  void Vibrate();
};

}  // namespace engine
