/*
 * Turns an EngineSetup into a running engine. CheckSetup reads the clock and ads values just to
 * see whether they can be read, so that a caller can turn a bad one away before building an
 * Engine. InstallEngine then hands the subsystems their share of the setup, and LoadFirstScene
 * needs the engine it has wired.
 */
#include "engine/headless/engine_setup.h"

#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/install_physics.h"
#include "engine/platform/device_time.h"
#include "engine/platform/install_platform.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/prefs_flusher.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/ad_modes.h"
#include "engine/sdk/install_sdk.h"
#include "engine/ui/ui_system.h"

namespace engine {

void CheckSetup(const EngineSetup& setup) {
  if (setup.now) {
    try {
      // The result is dropped: the call is made for its exception, which is thrown again with the
      // option's name in front.
      ReadDeviceTime(*setup.now);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(std::string("--now: ") + error.what());
    }
  }
  if (const std::string problem = CheckAdsModes(setup.ads); !problem.empty()) {
    throw std::invalid_argument("--ads: " + problem);
  }
}

// The exception becomes text, so that the script parser can report it with its own prefix and line
// number.
std::string CheckAdsModes(std::string_view modes) {
  try {
    ReadAdModes(modes);
    return {};
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
}

void InstallEngine(Engine& engine, const EngineSetup& setup) {
  RenderOptions render;
  render.backend = setup.headless ? RenderOptions::Backend::Headless : RenderOptions::Backend::Window;
  render.width = setup.size.width;
  render.height = setup.size.height;
  render.windowWidth = setup.window.width;
  render.windowHeight = setup.window.height;
  InstallRender(engine, render);  // first: it sets the screen the others read
  const std::filesystem::path dataDir = setup.dataDir.empty() ? DefaultDataDir() : setup.dataDir;
  InstallPlatform(engine, PlatformOptions{.headless = setup.headless, .seed = setup.seed, .now = setup.now});
  // Without a folder the saved values stay in memory; dataDir is worked out all the same, because
  // InstallSdk takes it in either case.
  InstallPrefs(engine, setup.storeInMemory ? std::nullopt : std::optional(dataDir), setup.keptValues);
  InstallPhysics(engine);
  InstallInput(engine);
  InstallUi(engine);  // after input: taps read the input sampled in the same phase
  InstallAudio(engine, setup.headless);
  // After the platform it reads.
  InstallSdk(engine, SdkOptions{.dataDir = dataDir, .ads = setup.ads, .drawAds = setup.drawAds});
}

void LoadFirstScene(Engine& engine, std::vector<SceneDefinition> buildList, std::string_view scene) {
  engine.scenes().SetBuildList(std::move(buildList));
  // This asks for the scene; the frame run next carries the load out.
  engine.scenes().LoadScene(scene);
  engine.RunFrame(0.0f);
}

}  // namespace engine
