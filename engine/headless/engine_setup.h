#pragma once
// The wiring of the engine's services and subsystems, shared by the window and headless runs so
// that both run the same frame.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless/run_options.h"
#include "engine/scene/scene_manager.h"

namespace engine {

class Engine;
class KeptValues;

struct EngineSetup {
  bool headless = true;             ///< software rendering into memory, silent audio
  std::filesystem::path dataDir;    ///< empty: the player's own data directory
  unsigned seed = 1;                ///< of the one random generator
  std::optional<std::string> now;   ///< the device clock at start (ISO-8601); default: the real clock
  std::string ads = "primary=fill,secondary=fill";
  ScreenSize size;                  ///< the headless screen
  ScreenSize window{540, 1110};     ///< the window's first size, in window points
  bool drawAds = true;              ///< ads and the review dialog appear on screen; false: unseen
  bool storeInMemory = false;       ///< the saved values are not written to the data directory
  /// What the game keeps under its keys: the store drops a saved value outside it. Null: any
  /// value goes. It must outlive the engine.
  const KeptValues* keptValues = nullptr;
};

/// Checks the values that only the services can read; throws std::invalid_argument naming the
/// option and the bad value.
void CheckSetup(const EngineSetup& setup);
/// Describes what is wrong with an `--ads` value (as the script's `ads` action takes it), or
/// answers empty when it is fine.
std::string CheckAdsModes(std::string_view modes);

/// Registers every service and subsystem, in the order they take part in the frame. Throws
/// RenderError when SDL cannot draw (no window can be opened, say).
void InstallEngine(Engine& engine, const EngineSetup& setup);

/// Sets the build list and loads `scene` at the end of a zero-length frame, so that it is in
/// place at game time 0, before the first frame that moves time.
void LoadFirstScene(Engine& engine, std::vector<SceneDefinition> buildList, std::string_view scene);

}  // namespace engine
