#include "engine/headless/engine_setup.h"

#include "engine/input/input_system.h"
#include "engine/platform/device_time.h"
#include "engine/platform/install_platform.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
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
  RenderOptions render;
  render.backend = setup.headless ? RenderOptions::Backend::Headless : RenderOptions::Backend::Window;
  render.width = setup.size.width;
  render.height = setup.size.height;
  InstallRender(engine, render);  // first: it sets the screen the others read
  InstallPlatform(engine, PlatformOptions{.headless = setup.headless, .seed = setup.seed, .now = setup.now});
  InstallPrefs(engine, setup.dataDir.empty() ? DefaultDataDir() : setup.dataDir);
  InstallInput(engine);
  InstallUi(engine);  // after input: taps read the input sampled in the same phase
}

void LoadFirstScene(Engine& engine, std::vector<SceneDefinition> buildList, std::string_view scene) {
  engine.scenes().SetBuildList(std::move(buildList));
  engine.scenes().LoadScene(scene);
  engine.RunFrame(0.0f);
}

}  // namespace engine
