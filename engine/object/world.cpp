/*
 * Drives component callbacks phase by phase from lists that follow each component's state.
 * Enabling, starting, disabling and destroying all end in Refile, which moves the component
 * between the awaiting-start list and the per-frame lists, while registries gather enabled
 * components by type. Destruction is queued and carried out in FlushDestroyed, which also sweeps
 * stale handles out of components_.
 */
#include "engine/object/world.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace engine {

void World::Register(Component& component) {
  components_.emplace_back(component);
  component.awakeOrder_ = nextAwakeOrder_++;
  Refile(component);  // it may have been enabled before it was awoken
}

// The awaitingStart_ and running_ flags on the component mirror its list membership, so a repeated
// call changes nothing and no list sees a double Add or Remove. An enabled, awoken component first
// enters awaitingStart_; once started_ is set, the next call takes it out and adds it to its
// per-frame lists.
void World::Refile(Component& component) {
  const bool enabled = component.enableDelivered_ && !component.destroying_;
  const bool awaiting = enabled && component.awoken_ && !component.started_;
  const bool running = enabled && component.started_;
  if (awaiting != component.awaitingStart_) {
    component.awaitingStart_ = awaiting;
    awaiting ? awaitingStart_.Add(component) : awaitingStart_.Remove(component);
  }
  if (running != component.running_) {
    component.running_ = running;
    const auto refile = [&](CallList& list, std::uint8_t call) {
      if (!(component.frameCalls_ & call)) return;
      running ? list.Add(component) : list.Remove(component);
    };
    refile(fixedUpdaters_, Component::kFixedUpdateCall);
    refile(updaters_, Component::kUpdateCall);
    refile(lateUpdaters_, Component::kLateUpdateCall);
  }
}

void World::NoteEnabled(Component& component) {
  for (std::size_t i = 0; i < registries_.size(); ++i) {
    Registry& registry = *registries_[i];
    if (!registry.accepts(component)) continue;
    registry.members.push_back(&component);
    // Bit i stands for registries_[i] of this world, not for the registry kind, and lets
    // NoteDisabled search only the registries that hold the component.
    component.registries_ |= 1u << i;
  }
  Refile(component);
}

void World::NoteDisabled(Component& component) {
  for (std::size_t i = 0; i < registries_.size(); ++i) {
    if (component.registries_ & (1u << i)) std::erase(registries_[i]->members, &component);
  }
  component.registries_ = 0;
  Refile(component);
}

void World::NoteGone(Component& component) {
  // With this cleared, Refile finds the component neither awaiting nor running and removes it from
  // those lists at once; only its handle in components_ waits for the flush.
  component.enableDelivered_ = false;  // it is being deleted: out of every list
  NoteDisabled(component);
  componentsGone_ = true;
}

std::size_t World::NextRegistryKind() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

const World::Registry& World::StartRegistry(std::size_t kind, bool (*accepts)(const Component&)) const {
  // The bits are set with 1u << index, so index 31 is the last that fits.
  if (registries_.size() == 32) throw std::logic_error("World: more kinds of registry than a component can note");
  auto& registry = *registries_.emplace_back(std::make_unique<Registry>(Registry{accepts, {}}));
  // Kinds are numbered across all worlds, so this table can have gaps: if kind 5 is the first
  // asked for here, the table grows to 6 entries and the registry still takes bit 0.
  if (registryOfKind_.size() <= kind) registryOfKind_.resize(kind + 1, nullptr);
  registryOfKind_[kind] = &registry;
  const auto bit = 1u << (registries_.size() - 1);
  for (const auto& handle : components_) {
    Component* component = handle.get();
    if (!component || !component->enableDelivered_ || !accepts(*component)) continue;
    registry.members.push_back(component);
    component->registries_ |= bit;
  }
  return registry;
}

// Component 2 on the first child of root 3 in scene 0 gives {0, 3, 0, -1, 2}. Component 0 on that
// root itself gives {0, 3, -1, 0}, which sorts first because -1 is below child index 0.
std::vector<int> World::PathOf(const Component& component) const {
  const Object& owner = component.gameObject();
  std::vector<int> path;
  const auto indexIn = [](const auto& list, const void* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].get() == item) return static_cast<int>(i);
    }
    return -2;
  };
  // Up from the component, reversed at the end. An object's components come before its
  // children: a component index goes below -1, under any child index.
  path.push_back(indexIn(owner.components_, &component));
  path.push_back(-1);
  const Object* at = &owner;
  for (; at->parent(); at = at->parent()) path.push_back(indexIn(at->parent()->children_, at));
  path.push_back(indexIn(at->scene().roots(), at));
  const auto scene = std::find(scenes_.begin(), scenes_.end(), &at->scene());
  path.push_back(static_cast<int>(scene - scenes_.begin()));
  std::reverse(path.begin(), path.end());
  return path;
}

const std::vector<Handle<Object>>& World::TakeMovedObjects() {
  // The two lists trade places, so that neither is made anew each frame.
  takenMoves_.clear();
  // Changes noted while the caller walks the returned list go into movedObjects_, so they cannot
  // disturb that walk.
  takenMoves_.swap(movedObjects_);
  for (const auto& handle : takenMoves_) {
    if (Object* object = handle.get()) object->placementNoted_ = false;
  }
  return takenMoves_;
}

bool World::ComesBefore(const Component& a, const Component& b) const { return PathOf(a) < PathOf(b); }

void World::RemoveScene(Scene& scene) { std::erase(scenes_, &scene); }

void World::RunFixedUpdates() {
  fixedUpdaters_.Walk([](Component& c) { c.FixedUpdate(); });
}

void World::RunStartsAndUpdates() {
  // Start may awake and enable components that must start this frame too: they join the list
  // behind the one starting, and the walk goes on until none remain.
  awaitingStart_.Walk([this](Component& c) {
    // Set and refiled before Start runs, so the component has left the awaiting list and already
    // stands in updaters_ for the walk below, giving it its first Update in this same call.
    c.started_ = true;
    Refile(c);
    c.Start();
  });
  updaters_.Walk([](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
  lateUpdaters_.Walk([](Component& c) { c.LateUpdate(); });
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  // Components awoken during the broadcast hear the next one.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i].get();
    if (component && component->isActiveAndEnabled()) call(*component);
  }
}

void World::FlushDestroyed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // Callbacks below may destroy more things; those land in the emptied queues and are handled by
    // the next pass of the loop.
    const auto components = std::exchange(doomedComponents_, {});
    const auto objects = std::exchange(doomedObjects_, {});
    for (const auto& handle : components) {
      Component* component = handle.get();
      if (!component) continue;
      Object& owner = component->gameObject();
      if (owner.isDestroying()) continue;  // it goes with its object
      // Disable comes before OnDestroy, and a component gets each only if it had the matching
      // enable or awake.
      if (component->enableDelivered_) component->DeliverDisable();
      if (component->awoken_) component->OnDestroy();
      // Erasing the owning pointer deletes the component, so it must not be touched after this.
      std::erase_if(owner.components_, [component](const auto& owned) { return owned.get() == component; });
      ++owner.componentChanges_;
    }
    for (const auto& handle : objects) {
      Object* object = handle.get();
      if (!object) continue;
      if (object->parent() && object->parent()->isDestroying()) continue;  // it goes with its parent
      // Teardown is delivered while the object is still attached to its owner; the reset then
      // deletes it.
      object->DeliverTeardown();
      object->DetachFromOwner().reset();
    }
  }
  // Swept once after all passes, and only if some component went; the remaining handles keep their
  // creation order.
  if (std::exchange(componentsGone_, false)) {
    std::erase_if(components_, [](const Handle<Component>& handle) { return !handle; });
  }
}

// Scenes are asked oldest first, and the first match ends the search.
Object* World::FindWithTag(std::string_view tag) const {
  for (Scene* scene : scenes_) {
    if (Object* found = scene->FindWithTag(tag)) return found;
  }
  return nullptr;
}

std::vector<Object*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (Scene* scene : scenes_) {
    auto more = scene->FindGameObjectsWithTag(tag);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace engine
