/*
 * Owns the root objects and decides when new ones come alive. While building_ is above zero, new
 * roots are queued in awaitingLife_; when it falls back to zero, MakeLive marks them live and then
 * activates them. Copies of prefabs are linked into the tree first, filled by the recipe second
 * and activated last. Destroying marks at once and leaves the removal to the world's queue.
 */
#include "engine/object/scene.h"

#include <algorithm>
#include <functional>

#include "engine/object/world.h"

namespace engine {
namespace {

// The write to live_ comes in as a callable because Object opens that member to Scene, not to this
// free function.
void MarkLive(Object& object, const std::function<void(Object&)>& mark) {
  mark(object);
  for (std::size_t i = 0; i < object.childCount(); ++i) MarkLive(object.child(i), mark);
}

// An inactive or destroyed object hides its whole subtree from the search. The walk is a
// std::function so that the lambda can call itself.
template <class Visit>
Object* FindDepthFirst(const std::vector<std::unique_ptr<Object>>& roots, const Visit& matches) {
  std::function<Object*(Object&)> walk = [&](Object& object) -> Object* {
    if (!object.activeSelf() || object.isDestroying()) return nullptr;
    if (matches(object)) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      if (Object* found = walk(object.child(i))) return found;
    }
    return nullptr;
  };
  for (const auto& root : roots) {
    if (Object* found = walk(*root)) return found;
  }
  return nullptr;
}

void CollectTagged(Object& object, std::string_view tag, std::vector<Object*>& found) {
  if (!object.activeSelf() || object.isDestroying()) return;
  if (object.CompareTag(tag)) found.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectTagged(object.child(i), tag, found);
}

}  // namespace

Scene::Scene(std::string name, int buildIndex, World& world)
    : name_(std::move(name)), buildIndex_(buildIndex), world_(world) {
  world_.AddScene(*this);
}

// Every root gets its teardown calls before the first is deleted, so an OnDestroy can still reach
// objects under other roots. The world is told last, since teardown still uses it.
Scene::~Scene() {
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->DeliverTeardown();
  roots_.clear();
  world_.RemoveScene(*this);
}

Object& Scene::CreateObject(std::string name) {
  Object& object = AddRoot(std::make_unique<Object>(std::move(name), *this));
  if (building_ > 0) {
    // Held by handle, so an object gone before the build ends is simply skipped.
    awaitingLife_.emplace_back(object);
  } else {
    object.live_ = true;
  }
  return object;
}

Object& Scene::AddRoot(std::unique_ptr<Object> root) {
  Object& object = *root;
  object.scene_ = this;
  object.parent_ = nullptr;
  roots_.push_back(std::move(root));
  return object;
}

Object& Scene::Instantiate(const Prefab& prefab, Object* parent) {
  Scene& target = parent ? parent->scene() : *this;
  auto owned = std::make_unique<Object>(prefab.name(), target);
  Object& object = *owned;
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    target.AddRoot(std::move(owned));
  }
  if (prefab) prefab.BuildInto(object);
  // A copy under a parent follows that parent: if the parent is not live yet, the copy is marked
  // along with it and needs no place in the queue. A root waits only while its scene is building.
  const bool comesAlive = parent ? parent->live_ : target.building_ == 0;
  if (!parent && !comesAlive) target.awaitingLife_.emplace_back(object);
  if (comesAlive) {
    MarkLive(object, [](Object& o) { o.live_ = true; });
    if (object.activeInHierarchy()) object.DeliverActivation();
  }
  return object;
}

// Inside an outer Build the counter goes from 1 to 2 and back to 1, so the copy waits for that
// build to end; otherwise it returns to 0 and the copy comes alive here.
Object& Scene::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
  // Place the copy before it comes alive, so that its Awake sees where it is.
  ++building_;
  Object& object = Instantiate(prefab, nullptr);
  object.transform().SetPosition(position);
  object.transform().SetRotation(rotation);
  --building_;
  if (building_ == 0) MakeLive();
  return object;
}

// The list is moved out because callbacks may create objects and fill or empty awaitingLife_
// during the loops. All waiting objects become live before the first Awake, so one that adds a
// component to another active object has it awoken at once. Handles are read again in the second
// loop, as an earlier callback may have destroyed a later object.
void Scene::MakeLive() {
  auto waiting = std::move(awaitingLife_);
  awaitingLife_.clear();
  for (const auto& handle : waiting) {
    if (Object* object = handle.get()) MarkLive(*object, [](Object& o) { o.live_ = true; });
  }
  for (const auto& handle : waiting) {
    Object* object = handle.get();
    if (object && !object->isDestroying() && object->activeInHierarchy()) object->DeliverActivation();
  }
}

Object* Scene::FindWithTag(std::string_view tag) const {
  return FindDepthFirst(roots_, [tag](const Object& o) { return o.CompareTag(tag); });
}

std::vector<Object*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& root : roots_) CollectTagged(*root, tag, found);
  return found;
}

Object* Scene::Find(std::string_view name) const {
  return FindDepthFirst(roots_, [name](const Object& o) { return o.name() == name; });
}

// Gives nullptr when the object is not a root here. The object's scene pointer still names this
// scene until the caller changes it.
std::unique_ptr<Object> Scene::TakeRoot(Object& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&root](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> taken = std::move(*it);
  roots_.erase(it);
  return taken;
}

// AddRoot sets the scene of the root alone, so the descendants are moved over first.
Object& Scene::AdoptRoot(std::unique_ptr<Object> root) {
  root->SetSceneRecursive(*this);
  return AddRoot(std::move(root));
}

Object& Instantiate(const Prefab& prefab, Object& parent) { return parent.scene().Instantiate(prefab, &parent); }

// Marking covers the subtree, so a second call, or one on a descendant, returns early and only the
// topmost object is queued.
void Destroy(Object& object) {
  if (object.isDestroying()) return;
  object.MarkDestroying();
  object.scene().world().QueueDestroy(object);
}

// Only this component is marked and silenced; its object and the other components on it carry on.
void Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  component.world().NoteDestroying(component);
  if (auto* scheduler = component.services().Find<Scheduler>()) {
    scheduler->StopAll(component.trackedId());
    scheduler->CancelAllInvokes(component.trackedId());
  }
  component.world().QueueDestroy(component);
}

}  // namespace engine
