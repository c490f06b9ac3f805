/*
 * Carries changes of state through a tree of objects: switching on or off, moving to another
 * parent and being torn down. The live_ and destroying_ flags, with activeSelf_ along the parent
 * chain, decide whether components hear of a change. Attach, SetActive and SetParent lead to
 * activation, which takes an object's components first and its children after; teardown marks a
 * whole subtree before it calls anything back. Callbacks can alter the tree being walked, so walks
 * that make them go by index, and the activating one tests the flags again at each step.
 */
#include "engine/object/object.h"

#include <algorithm>

#include "engine/object/scene.h"
#include "engine/object/world.h"

namespace engine {
namespace {

// May give nullptr when no scheduler is registered; both callers then skip stopping routines.
Scheduler* SchedulerOf(const Scene& scene) { return scene.world().services().Find<Scheduler>(); }

}  // namespace

Object::Object(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

Object::~Object() {
  // Children before components: a child's teardown may still look at its parent.
  children_.clear();
  components_.clear();
}

bool Object::activeInHierarchy() const {
  for (const Object* at = this; at; at = at->parent_) {
    if (!at->activeSelf_) return false;
  }
  return true;
}

// Under an inactive parent only the flag changes. The parent's own activation reads it later and
// descends or not, so no callback is lost or sent twice.
void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (!live_ || !parentActive || destroying_) return;
  if (active) {
    DeliverActivation();
  } else {
    DeliverDeactivation();
  }
}

// Inheriting live_ decides when components added to the child awake: at once in Attach under a
// live, active parent, or later with the rest of the tree while it is still being built.
Object& Object::CreateChild(std::string name) {
  auto owned = std::make_unique<Object>(std::move(name), *scene_);
  Object& child = *owned;
  child.parent_ = this;
  child.live_ = live_;
  children_.push_back(std::move(owned));
  return child;
}

void Object::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  if (placementWatches_ > 0) NotePlacementChanged();
}

void Object::AddPlacementWatch() { CountWatches(1); }
void Object::RemovePlacementWatch() { CountWatches(-1); }

// If a grandchild takes one watch, it, its parent and the root each gain 1. A change anywhere on
// that chain then needs only a look at its own count, not a search of the subtree.
void Object::CountWatches(int watches) {
  for (Object* at = this; at; at = at->parent_) at->placementWatches_ += watches;
}

void Object::NotePlacementChanged() {
  if (placementNoted_) return;
  placementNoted_ = true;
  scene_->world().NoteMoved(*this);
}

// The last test refuses a move below one's own descendant, which would make a cycle. Watches leave
// the old ancestors while parent_ still leads to them and join the new ones after the move: with 2
// held, the old chain loses 2, the new chain gains 2 and this object's count stays.
void Object::SetParent(Object* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsUnder(*this))) return;
  const int watches = placementWatches_;
  if (parent_ && watches > 0) parent_->CountWatches(-watches);
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  const Vec3 scale = transform_.lossyScale();
  const bool wasActive = activeInHierarchy();

  // Must come before parent_ or scene_ change, as both are used to find the owning list. Until the
  // new owner takes it, this local pointer alone keeps the object alive.
  std::unique_ptr<Object> self = DetachFromOwner();
  if (newParent) {
    parent_ = newParent;
    if (newParent->scene_ != scene_) SetSceneRecursive(*newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_->AddRoot(std::move(self));
  }
  transform_.ForgetWorld();  // placed from the new parent now
  if (watches > 0) {
    if (parent_) parent_->CountWatches(watches);
    NotePlacementChanged();
  }
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1.0f);
    // Undoes the new parent's scale: a world scale of 6 under a parent scaled by 2 becomes a local
    // 3.
    transform_.SetLocalScale(scale / parentScale);
  }
  if (!live_ || destroying_) return;
  const bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) DeliverDeactivation();
  if (!wasActive && nowActive) DeliverActivation();
}

// Inactive children count too. A match deep below the first child wins over a direct second child.
Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
  for (const Object* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

// The owner is set and the component listed before activation, so its Awake can already use
// gameObject() and be found by searches.
void Object::Attach(std::unique_ptr<Component> owned) {
  Component& component = *owned;
  component.object_ = this;
  components_.push_back(std::move(owned));
  ++componentChanges_;
  if (live_ && !destroying_ && activeInHierarchy()) ActivateComponent(component);
}

void Object::ActivateComponent(Component& component) {
  if (component.destroying_) return;
  if (!component.awoken_) {
    // Set before the call, so that an activation set off from inside Awake cannot run it twice.
    component.awoken_ = true;
    scene_->world().Register(component);
    component.Awake();
  }
  // Awake may have disabled or destroyed the component, switched the object off, or already led to
  // its enabling, so everything is tested afresh.
  if (component.enabled_ && !component.enableDelivered_ && !component.destroying_ && activeInHierarchy()) {
    component.DeliverEnable();
  }
}

void Object::DeliverActivation() {
  // Callbacks may add components or children as we go: walk by index.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (destroying_ || !activeInHierarchy()) return;  // an Awake or OnEnable turned us off
    ActivateComponent(*components_[i]);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (destroying_ || !activeInHierarchy()) return;
    Object& child = *children_[i];
    // A copy still being filled by its recipe is already among the children but not live;
    // Instantiate activates it once it is complete.
    if (child.activeSelf_ && child.live_) child.DeliverActivation();
  }
}

// Delayed calls survive this, unlike in MarkDestroying. Children with their own flag off are
// passed over, as they were inactive already.
void Object::DeliverDeactivation() {
  Scheduler* scheduler = SchedulerOf(*scene_);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (scheduler) scheduler->StopAll(component.trackedId());
    // A destroyed component gets its OnDisable with its OnDestroy, at the end of the frame.
    if (component.enableDelivered_ && !component.destroying_) component.DeliverDisable();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Object& child = *children_[i];
    if (child.activeSelf_) child.DeliverDeactivation();
  }
}

void Object::MarkDestroying() {
  destroying_ = true;
  Scheduler* scheduler = SchedulerOf(*scene_);
  for (const auto& component : components_) {
    component->destroying_ = true;
    scene_->world().NoteDestroying(*component);
    if (scheduler) {
      scheduler->StopAll(component->trackedId());
      scheduler->CancelAllInvokes(component->trackedId());
    }
  }
  for (const auto& child : children_) child->MarkDestroying();
}

// Marking comes first because an unloading scene arrives here without Destroy; it also catches
// components and children added since that call. Within one object every OnDisable precedes the
// first OnDestroy, and a component that never awoke gets no OnDestroy.
void Object::DeliverTeardown() {
  MarkDestroying();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.enableDelivered_) component.DeliverDisable();
  }
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.awoken_) component.OnDestroy();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DeliverTeardown();
}

void Object::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (const auto& child : children_) child->SetSceneRecursive(scene);
}

// Leaves parent_ and scene_ as they were; the caller sets them. The search counts on an object
// with a parent being in that parent's children_.
std::unique_ptr<Object> Object::DetachFromOwner() {
  if (!parent_) return scene_->TakeRoot(*this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  return self;
}

}  // namespace engine
