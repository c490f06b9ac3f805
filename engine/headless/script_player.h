#pragma once
// Applies script actions to a running engine, through its services: input for the pointer and
// keys, the UI for buttons, the app notifications, the device clock, remote configuration and the
// ad networks. An action whose service is not installed is an error in the log; the run goes on.

#include "engine/headless/script.h"

namespace engine {

class Engine;

/// Applies one action now (before the frame that should see it).
void ApplyAction(Engine& engine, const script::Action& action);

}  // namespace engine
