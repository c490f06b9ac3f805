#pragma once
// The live world: every loaded scene, every awoken component in creation order, and the queue of
// objects to destroy. The frame loop drives it phase by phase.
//
// Nothing the frame does every frame walks the scenes: the per-frame passes reach only the
// enabled, started components that override FixedUpdate, Update or LateUpdate (a component that
// overrides none of them costs the frame nothing), and the subsystems find their
// cameras, renderers and canvases in registries kept up to date as components are enabled and
// disabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/services.h"
#include "engine/object/call_list.h"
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

  // --- registries ---
  /// The components of kind T that are enabled on active objects now, in the order they were
  /// enabled (FindObjectsOfType without the walk). The first call for a kind starts its registry.
  template <class T>
  std::vector<T*> Enabled() const {
    const Registry& registry = RegistryOf<T>();
    std::vector<T*> found;
    found.reserve(registry.members.size());
    for (Component* member : registry.members) {
      if (member->isActiveAndEnabled()) found.push_back(static_cast<T*>(member));
    }
    return found;
  }
  /// Calls `call` on each of Enabled<T>() without making the list; `call` must not enable or
  /// disable components.
  template <class T, class Call>
  void ForEachEnabled(const Call& call) const {
    for (Component* member : RegistryOf<T>().members) {
      if (member->isActiveAndEnabled()) call(*static_cast<T*>(member));
    }
  }
  /// The watched objects whose placement, parent or layer changed since the last call (see
  /// Object::AddPlacementWatch), in the order they first changed; each is noted afresh after.
  /// The list stays valid until the next call.
  const std::vector<Handle<Object>>& TakeMovedObjects();

  /// True when `a` comes before `b` in the order the searches above walk the scenes: scenes
  /// oldest first, then depth first, an object's components before its children's.
  bool ComesBefore(const Component& a, const Component& b) const;

 private:
  friend class Object;
  friend class Scene;
  friend class Component;
  friend void Destroy(Object&);
  friend void Destroy(Component&);

  struct Registry {
    bool (*accepts)(const Component&);
    std::vector<Component*> members;  ///< enabled on active objects; leave on disable
  };
  /// A number for each kind of registry, the same in every world, handed out on first use.
  static std::size_t NextRegistryKind();
  template <class T>
  static std::size_t RegistryKind() {
    static const std::size_t kind = NextRegistryKind();
    return kind;
  }
  template <class T>
  const Registry& RegistryOf() const {
    const std::size_t kind = RegistryKind<T>();
    if (kind < registryOfKind_.size() && registryOfKind_[kind]) return *registryOfKind_[kind];
    return StartRegistry(kind, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }

  void Register(Component& component);
  /// The component was enabled on an active object, or stopped being.
  void NoteEnabled(Component& component);
  void NoteDisabled(Component& component);
  /// A component is being deleted: per-frame lists drop it at the next flush.
  void NoteGone(Component& component);
  /// The registry of a kind not asked for before, filled with what is enabled now.
  const Registry& StartRegistry(std::size_t kind, bool (*accepts)(const Component&)) const;
  /// Indices from the scene list down to the component, for ComesBefore.
  std::vector<int> PathOf(const Component& component) const;
  void AddScene(Scene& scene) { scenes_.push_back(&scene); }
  void RemoveScene(Scene& scene);
  void QueueDestroy(Object& object) { doomedObjects_.emplace_back(object); }
  void NoteMoved(Object& object) { movedObjects_.emplace_back(object); }
  void QueueDestroy(Component& component) { doomedComponents_.emplace_back(component); }
  /// Destroy was called on the component (or its object): it gets no more calls.
  void NoteDestroying(Component& component) { Refile(component); }
  /// Puts the component in the call lists its state asks for, and takes it out of the others:
  /// awaiting Start while enabled and not started, in its per-frame lists while enabled and
  /// started. Called after every change of those states.
  void Refile(Component& component);

  ServiceRegistry& services_;
  std::vector<Scene*> scenes_;
  std::vector<Handle<Component>> components_;  ///< awoken components, creation order
  bool componentsGone_ = false;  ///< components_ may hold stale handles
  std::uint64_t nextAwakeOrder_ = 1;
  CallList awaitingStart_;  ///< enabled, not started yet
  CallList fixedUpdaters_;  ///< enabled and started, overriding FixedUpdate
  CallList updaters_;       ///< the same, overriding Update
  CallList lateUpdaters_;   ///< the same, overriding LateUpdate
  mutable std::vector<std::unique_ptr<Registry>> registries_;  ///< in the order they started
  mutable std::vector<Registry*> registryOfKind_;              ///< by RegistryKind, null where none
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<Handle<Object>> movedObjects_;
  std::vector<Handle<Object>> takenMoves_;  ///< what TakeMovedObjects last handed out
};

}  // namespace engine
