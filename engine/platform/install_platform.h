#pragma once
// Registers the platform services (clock, random generator, network, application, vibration and,
// unless one is there already, the screen) with an engine, the same way for the window, headless
// runs and tests.

#include <optional>
#include <string>

namespace engine {

class Engine;

struct PlatformOptions {
  bool headless = true;                                ///< addresses are traced, not opened
  unsigned seed = 1;                                   ///< of the one random generator
  std::optional<std::string> now;                      ///< ISO-8601 device time at start; default: the real clock
  std::string packageIdentifier = "com.inkroad.game";
};

/// Throws std::invalid_argument naming `--now` and the bad value before registering anything.
/// A fixed start moves with the engine's unscaled time, and a zone written with it (`Z`, `+01:00`)
/// becomes the device's zone, so that a headless run reads the same local times on any machine.
void InstallPlatform(Engine& engine, const PlatformOptions& options);

}  // namespace engine
