/*
 * Ties a component to its world: enable and disable changes are noted there, and invokes and
 * routines go to the scheduler under the component's tracked id.
 */
#include "engine/object/component.h"

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"

namespace engine {

Component::~Component() {
  // object_ is tested first because world() is reached through it.
  if (object_ && (awoken_ || registries_ != 0)) world().NoteGone(*this);
}

Transform& Component::transform() const { return object_->transform(); }

World& Component::world() const { return object_->scene().world(); }

ServiceRegistry& Component::services() const { return world().services(); }

Scheduler& Component::scheduler() const { return services().Get<Scheduler>(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new setting is already stored, but no callback runs while the object is inactive.
  if (destroying_ || !object_->live_ || !object_->activeInHierarchy()) return;
  if (enabled && !enableDelivered_) {
    DeliverEnable();
  } else if (!enabled && enableDelivered_) {
    DeliverDisable();
  }
}

void Component::DeliverEnable() {
  // The flag is set before OnEnable() runs, so if that call disables the component again,
  // SetEnabled() sees an enable to undo and delivers the disable.
  enableDelivered_ = true;
  world().NoteEnabled(*this);
  OnEnable();
}

void Component::DeliverDisable() {
  enableDelivered_ = false;
  world().NoteDisabled(*this);
  OnDisable();
}

void Component::CancelInvoke() { scheduler().CancelAllInvokes(trackedId()); }

RoutineId Component::StartRoutine(Routine routine) {
  if (destroying_ || !object_->activeInHierarchy()) return {};  // a dead or hidden host runs nothing
  return scheduler().Start(trackedId(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) { scheduler().Stop(id); }

void Component::StopAllRoutines() { scheduler().StopAll(trackedId()); }

}  // namespace engine
