#pragma once
// A scene: the root objects it owns. Unloading a scene tears its objects down and destroys them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/object.h"
#include "engine/object/prefab.h"

namespace engine {

class World;

class Scene {
 public:
  Scene(std::string name, int buildIndex, World& world);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  World& world() const { return world_; }

  /// A new empty root object. Live at once, unless the scene is being built (see Build).
  Object& CreateObject(std::string name);
  /// A copy of `prefab`, under `parent` keeping the template's local placement (or a root).
  Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);
  /// A copy of `prefab` as a root at this world position and rotation.
  Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation = IdentityRotation());

  /// Runs `build` with lifecycle calls held back, then awakes and enables everything it made,
  /// in creation order, so that every Awake and OnEnable runs before any Start.
  template <class BuildFn>
  void Build(BuildFn&& build) {
    ++building_;
    build(*this);
    --building_;
    if (building_ == 0) MakeLive();
  }

  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  /// The first active object with this tag, or nullptr. Searches skip inactive objects and
  /// objects given to Destroy (even before they are removed).
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindGameObjectsWithTag(std::string_view tag) const;
  /// The first active object with this name, or nullptr.
  Object* Find(std::string_view name) const;

  /// Takes a root out of this scene (to move it to another).
  std::unique_ptr<Object> TakeRoot(Object& root);
  /// Makes `root` one of this scene's roots.
  Object& AdoptRoot(std::unique_ptr<Object> root);

 private:
  friend class Object;
  void MakeLive();
  Object& AddRoot(std::unique_ptr<Object> root);

  std::string name_;
  int buildIndex_;
  World& world_;
  int building_ = 0;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Handle<Object>> awaitingLife_;  ///< roots made during Build
};

/// A copy of `prefab` under `parent`, in the parent's scene.
Object& Instantiate(const Prefab& prefab, Object& parent);
/// Destroys the object (and its subtree) at the end of the frame; it gets no calls from now on.
void Destroy(Object& object);
/// Removes the component at the end of the frame; it gets no calls from now on.
void Destroy(Component& component);

}  // namespace engine
