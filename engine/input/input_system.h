#pragma once
// Wires input into the frame: the Input service, sampled when the frame begins.

namespace engine {

class Engine;

/// Registers the Input service and the subsystem that samples it before Update.
/// Install it before the UI, whose event system reads the sampled input in the same phase.
void InstallInput(Engine& engine);

}  // namespace engine
