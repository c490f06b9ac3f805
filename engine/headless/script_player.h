#pragma once
// Applies script actions to a running engine, through its services: input for the pointer and
// keys, the UI for buttons, the app notifications, the device clock, remote configuration and the
// ad networks. An action whose service is not installed is an error in the log; the run goes on.

#include "engine/base/math.h"
#include "engine/headless/script.h"

namespace engine {

class Engine;

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Engine& engine) : engine_(engine) {}

  /// Applies one action now, before the frame that should see it. Pointer positions go from
  /// world units to screen pixels through the main camera of that moment.
  void Apply(const script::Action& action);

 private:
  struct Visitor;

  Engine& engine_;
  Vec2 pointer_{0.0f, 0.0f};  ///< screen pixels of the last press or move: where `up` releases
};

}  // namespace engine
