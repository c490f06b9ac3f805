#include "engine/headless/engine_setup.h"

#include "engine/input/input_system.h"
#include "engine/platform/device_time.h"
#include "engine/platform/install_platform.h"
#include "engine/platform/screen.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/prefs_flusher.h"
#include "engine/runtime/engine.h"

namespace engine {

void CheckSetup(const EngineSetup& setup) {
  if (setup.now) {
    try {
      ReadDeviceTime(*setup.now);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(std::string("--now: ") + error.what());
    }
  }
  if (const std::string problem = CheckAdsModes(setup.ads); !problem.empty()) {
    throw std::invalid_argument("--ads: " + problem);
  }
}

std::string CheckAdsModes(std::string_view modes) {
  return modes.empty() ? "no modes given" : "";
}

void InstallEngine(Engine& engine, const EngineSetup& setup) {
  if (setup.headless) {
    Screen& screen = engine.services().Emplace<Screen>();
    screen.width = setup.size.width;
    screen.height = setup.size.height;
  }
  InstallPlatform(engine, PlatformOptions{.headless = setup.headless, .seed = setup.seed, .now = setup.now});
  InstallPrefs(engine, setup.dataDir.empty() ? DefaultDataDir() : setup.dataDir);
  InstallInput(engine);
}

}  // namespace engine
