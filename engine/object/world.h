#pragma once
// The live world: every loaded scene, every awoken component in creation order, and the queue of
// objects to destroy. The frame loop drives it phase by phase.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/services.h"
#include "engine/object/component.h"
#include "engine/object/scene.h"

namespace engine {

class World {
 public:
  explicit World(ServiceRegistry& services) : services_(services) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  ServiceRegistry& services() const { return services_; }
  /// Loaded scenes, oldest first.
  const std::vector<Scene*>& scenes() const { return scenes_; }

  // --- frame phases, in the order the frame loop calls them ---
  void RunFixedUpdates();
  /// Start for every component enabled since the last call, then Update for all.
  void RunStartsAndUpdates();
  void RunLateUpdates();
  /// Calls `call` on every active, enabled component (focus and pause notifications).
  void Broadcast(const std::function<void(Component&)>& call);
  /// Removes destroyed objects and components (with OnDisable and OnDestroy), until none remain.
  void FlushDestroyed();

  // --- searches over every loaded scene ---
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Scene* scene : scenes_) {
      for (const auto& root : scene->roots()) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Scene* scene : scenes_) {
      for (const auto& root : scene->roots()) {
        auto more = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
      }
    }
    return found;
  }
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindGameObjectsWithTag(std::string_view tag) const;

 private:
  friend class Object;
  friend class Scene;
  friend class Component;
  friend void Destroy(Object&);
  friend void Destroy(Component&);

  void Register(Component& component);
  void AddScene(Scene& scene) { scenes_.push_back(&scene); }
  void RemoveScene(Scene& scene);
  void QueueDestroy(Object& object) { doomedObjects_.emplace_back(object); }
  void QueueDestroy(Component& component) { doomedComponents_.emplace_back(component); }
  /// Calls `call` on every active, enabled component present at the start (only the started
  /// ones when `startedOnly`). A template so that the per-frame passes call directly.
  template <class Call>
  void ForEachRunning(const Call& call, bool startedOnly);

  ServiceRegistry& services_;
  std::vector<Scene*> scenes_;
  std::vector<Handle<Component>> components_;  ///< awoken components, creation order
  std::vector<Handle<Component>> awaitingStart_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace engine
