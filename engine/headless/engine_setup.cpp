#include "engine/headless/engine_setup.h"

#include "engine/platform/screen.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/prefs_flusher.h"
#include "engine/runtime/engine.h"

namespace engine {

void CheckSetup(const EngineSetup& setup) {
  if (const std::string problem = CheckAdsModes(setup.ads); !problem.empty()) {
    throw std::invalid_argument("--ads: " + problem);
  }
}

std::string CheckAdsModes(std::string_view modes) {
  return modes.empty() ? "no modes given" : "";
}

void InstallEngine(Engine& engine, const EngineSetup& setup) {
  InstallPrefs(engine, setup.dataDir.empty() ? DefaultDataDir() : setup.dataDir);
  Screen& screen = engine.services().Emplace<Screen>();
  screen.width = setup.size.width;
  screen.height = setup.size.height;
}

}  // namespace engine
