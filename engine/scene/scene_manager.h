#pragma once
// The build list of scenes and the loading of one scene at a time.
//
// A load (by name or build index) replaces the current scene at the end of the frame: its objects
// are torn down and destroyed, and the new scene is built. Objects handed to DontDestroyOnLoad
// live in a scene of their own that is never unloaded.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"

namespace engine {

/// A scene in the build list: its name and the code that builds its objects.
struct SceneDefinition {
  std::string name;
  std::function<void(Scene&)> build;
};

/// The progress of an asynchronous load.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.9f; }

 private:
  friend class SceneManager;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  void SetBuildList(std::vector<SceneDefinition> scenes);
  int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  /// The build index of a scene name, or -1.
  int BuildIndexOf(std::string_view name) const;

  /// The scene that is loaded (nullptr before the first load).
  Scene* activeScene() const { return active_.get(); }
  /// The scene that holds the objects kept across loads.
  Scene& persistentScene() { return *persistent_; }

  /// Loads a scene at the end of this frame. An unknown scene is an error in the log; nothing changes.
  /// One load waits at a time: a later request replaces a pending one (whose operation then never
  /// reports done).
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  /// Loads a scene on a later frame; the operation reports when it is done.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  /// Moves a root object (and so its subtree) into the persistent scene.
  void DontDestroyOnLoad(Object& object);

  /// Called by the frame loop at the end of every frame: performs a due load. True when one happened.
  bool ApplyPendingLoad();

 private:
  struct Pending {
    int buildIndex;
    int framesToWait;  ///< 0: this frame's end
    std::shared_ptr<AsyncOperation> operation;
  };
  std::optional<int> Resolve(std::string_view name) const;
  std::shared_ptr<AsyncOperation> Request(std::optional<int> buildIndex, int framesToWait, std::string_view what);

  World& world_;
  std::vector<SceneDefinition> buildList_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::optional<Pending> pending_;
};

}  // namespace engine
