/*
 * Creates the platform services from the options and puts them in the engine's registry. The start
 * time is parsed first, and whether there is one decides which clock is made.
 */
#include "engine/platform/install_platform.h"

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/device_time.h"
#include "engine/platform/network.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/vibration.h"
#include "engine/runtime/engine.h"

namespace engine {

void InstallPlatform(Engine& engine, const PlatformOptions& options) {
  std::optional<DeviceTime> start;
  if (options.now) {
    try {
      start = ReadDeviceTime(*options.now);
    } catch (const std::invalid_argument& error) {
      // Rethrown with the option's name in front, as the parser knows only the text.
      throw std::invalid_argument(std::string("--now: ") + error.what());
    }
  }

  ServiceRegistry& services = engine.services();
  // A screen that is already registered keeps its size and density.
  if (!services.Find<Screen>()) services.Emplace<Screen>();
  if (start) {
    const Time& time = engine.time();
    // The clock's function holds a reference to the engine's time, so the clock must not be read
    // once that is gone.
    Clock& clock = services.Set(std::make_unique<Clock>(
        Clock::Starting(start->utc, [&time] { return time.unscaledTime; })));
    // Without a written zone this passes nullopt, which leaves the system zone in use.
    clock.PinZoneOffset(start->zoneOffset);
  } else {
    services.Emplace<Clock>();
  }
  services.Emplace<Random>(options.seed);
  services.Emplace<Network>();
  services.Emplace<Application>(options.packageIdentifier,
                                options.headless ? nullptr : std::make_unique<SpawnUrlOpener>());
  services.Emplace<Vibration>();
}

}  // namespace engine
