#pragma once
// Plugs the saved store into the frame loop: unsaved changes reach the file when the app pauses,
// loses focus or quits, whenever a scene has loaded, and at the end of any frame once the oldest
// change is a second old.

#include <filesystem>
#include <optional>

#include "engine/runtime/subsystem.h"

namespace engine {

class Engine;
class KeptValues;
class PrefsStore;
class ServiceRegistry;

class PrefsFlusher final : public Subsystem {
 public:
  /// Saves whichever PrefsStore `services` holds at the time (none: nothing to do).
  explicit PrefsFlusher(ServiceRegistry& services) : services_(services) {}

  void EndFrame() override;
  void SceneLoaded(Scene& scene) override;
  void AppFocus(bool hasFocus) override;
  void AppPause(bool paused) override;
  void AppQuit() override;

 private:
  void Flush();

  ServiceRegistry& services_;  ///< the engine's, which outlives its subsystems
};

/// Opens the store in `dataDir` (none: a store with no file) as the engine's PrefsStore service
/// and adds its flusher; with `kept`, a saved value the game could not have kept is dropped.
PrefsStore& InstallPrefs(Engine& engine, const std::optional<std::filesystem::path>& dataDir,
                         const KeptValues* kept = nullptr);

}  // namespace engine
