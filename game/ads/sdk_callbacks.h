#pragma once
// SDK callbacks bound to a component of ours. An ad network keeps its callbacks for as long as
// the unit exists, which may outlive the component; a callback made here does nothing once the
// component is gone.

#include <string>

#include "engine/base/handle.h"

namespace game {

/// An SDK callback (unit id, then an error text or nothing) that calls `handle(component,
/// error...)` while `component` lives. The unit id is dropped: each unit has its own callbacks.
template <class T, class Handler>
auto WhileAlive(T& component, Handler handle) {
  return [self = engine::Handle<T>(&component), handle](const std::string& /*unit*/, const auto&... error) {
    if (T* live = self.get()) handle(*live, error...);
  };
}

}  // namespace game
