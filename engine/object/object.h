#pragma once
// A scene object: a name, a tag, a physics layer, an active flag, a transform, components and
// children. Its scene (or its parent) owns it; everything else refers to it through handles.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/component_cast.h"
#include "engine/object/transform.h"

namespace engine {

class Scene;

class Object final : public Tracked {
 public:
  Object(std::string name, Scene& scene);
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }   ///< physics layer 0..15
  void SetLayer(int layer);

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor: only then do its components run.
  bool activeInHierarchy() const;
  /// Activates or deactivates this object and so its subtree's behaviour. Deactivating stops the
  /// subtree's routines for good.
  void SetActive(bool active);
  /// Destroy was called on it or an ancestor; it is removed at the end of the frame.
  bool isDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  // --- hierarchy ---
  Object* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  Object& child(std::size_t index) const { return *children_.at(index); }
  /// Creates an empty child at the parent's origin.
  Object& CreateChild(std::string name);
  /// Moves this object under `newParent` (nullptr: to the scene's roots). With
  /// `worldPositionStays` the world placement is kept, otherwise the local one.
  void SetParent(Object* newParent, bool worldPositionStays = true);
  /// The first child (depth first, self excluded) with this name, or nullptr.
  Object* FindChild(std::string_view name) const;
  /// True when `ancestor` is this object or above it.
  bool IsUnder(const Object& ancestor) const;

  // --- components ---
  /// Adds a component. On a live, active object it is awoken and enabled at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    component.frameCalls_ = Component::FrameCallsOf<T>();
    Attach(std::move(owned));
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = ComponentCast<T>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    }
    return found;
  }
  /// This object's component of type T, else the first in its children (depth first).
  /// Inactive objects are skipped unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  /// This object's component of type T, else the nearest ancestor's.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* at = this; at; at = at->parent_) {
      if (T* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t index) const { return *components_.at(index); }
  /// Counts every component added to or removed from this object (from 1): while it reads the
  /// same, the object holds the same components, so what was found on it may be kept.
  std::uint64_t componentChanges() const { return componentChanges_; }

  // --- placement watching (systems that mirror placements elsewhere, such as static physics) ---
  /// Starts (or ends) watching this object: while any watch on it or below it is held, a change
  /// of its placement, parent or layer is noted in the world's list of moved objects, and what
  /// mirrors it need look at nothing else. Changing an ancestor moves it too: the change is noted
  /// on the ancestor, whose subtree holds the watch.
  void AddPlacementWatch();
  void RemovePlacementWatch();
  /// Watches held on this object and below it.
  int placementWatches() const { return placementWatches_; }

 private:
  friend class Scene;
  friend class World;
  friend class Component;
  friend class Transform;
  friend void Destroy(Object&);
  friend void Destroy(Component&);

  void Attach(std::unique_ptr<Component> component);
  /// Awake (once) and OnEnable for one component of this live, active object.
  void ActivateComponent(Component& component);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : components_) {
      if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }
  /// Awake and OnEnable for the active part of this subtree (objects become live).
  void DeliverActivation();
  /// OnDisable for the active part of this subtree, stopping its routines.
  void DeliverDeactivation();
  /// Marks this subtree destroyed and stops its calls at once.
  void MarkDestroying();
  /// OnDisable and OnDestroy for the whole subtree (before it is deleted).
  void DeliverTeardown();
  void SetSceneRecursive(Scene& scene);
  std::unique_ptr<Object> DetachFromOwner();
  /// Adds `watches` to this object and every ancestor.
  void CountWatches(int watches);
  /// A watched object changed: noted once in the world until the list is taken.
  void NotePlacementChanged();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool live_ = false;        ///< built and initialised: lifecycle calls are delivered
  bool destroying_ = false;
  bool placementNoted_ = false;  ///< in the world's list of moved objects
  int placementWatches_ = 0;     ///< held on this object and below it
  std::uint64_t componentChanges_ = 1;
  Scene* scene_;
  Object* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}

/// Shows or hides `object` when it is there: a setting left empty, or an object destroyed since, is skipped.
inline void SetActiveIfPresent(const Handle<Object>& object, bool active) {
  if (Object* present = object.get()) present->SetActive(active);
}

}  // namespace engine
