#include "engine/object/world.h"

#include <algorithm>

namespace engine {

void World::Register(Component& component) {
  components_.emplace_back(component);
  awaitingStart_.emplace_back(component);
}

void World::RemoveScene(Scene& scene) { std::erase(scenes_, &scene); }

template <class Call>
void World::ForEachRunning(const Call& call, bool startedOnly) {
  // Components awoken during this pass wait for the next one.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i].get();
    if (!component || !component->isActiveAndEnabled()) continue;
    if (startedOnly && !component->started_) continue;
    call(*component);
  }
}

void World::RunFixedUpdates() {
  ForEachRunning([](Component& c) { c.FixedUpdate(); }, true);
}

void World::RunStartsAndUpdates() {
  // Start may create components that must start this frame too: go on until none remain.
  for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
    Component* component = awaitingStart_[i].get();
    if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
    component->started_ = true;
    component->Start();
  }
  std::erase_if(awaitingStart_, [](const Handle<Component>& handle) {
    const Component* component = handle.get();
    return !component || component->started_ || component->destroying_;
  });
  ForEachRunning([](Component& c) { c.Update(); }, true);
}

void World::RunLateUpdates() {
  ForEachRunning([](Component& c) { c.LateUpdate(); }, true);
}

void World::Broadcast(const std::function<void(Component&)>& call) { ForEachRunning(call, false); }

void World::FlushDestroyed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const auto components = std::exchange(doomedComponents_, {});
    const auto objects = std::exchange(doomedObjects_, {});
    for (const auto& handle : components) {
      Component* component = handle.get();
      if (!component) continue;
      Object& owner = component->gameObject();
      if (owner.isDestroying()) continue;  // it goes with its object
      if (component->enableDelivered_) {
        component->enableDelivered_ = false;
        component->OnDisable();
      }
      if (component->awoken_) component->OnDestroy();
      std::erase_if(owner.components_, [component](const auto& owned) { return owned.get() == component; });
    }
    for (const auto& handle : objects) {
      Object* object = handle.get();
      if (!object) continue;
      if (object->parent() && object->parent()->isDestroying()) continue;  // it goes with its parent
      object->DeliverTeardown();
      object->DetachFromOwner().reset();
    }
  }
  std::erase_if(components_, [](const Handle<Component>& handle) { return !handle; });
}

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
