#pragma once
// The first component of a type on an object, remembered between frames. A component added later
// goes after it, so the one remembered stays the first until it is destroyed: only then is the
// object searched again. An object found without one is searched again only once a component was
// added to it: components only ever join at the end, and no two share an id, so while the last
// one is the same nothing joined.

#include <optional>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace game {

template <class T>
class FirstComponent {
 public:
  /// The first T on `object` (the object it was first asked about), or nullptr.
  T* Of(const engine::Object& object) {
    if (T* held = held_.get()) return held;
    if (noneWhileLast_ && *noneWhileLast_ == LastOf(object)) return nullptr;
    return Find(object);
  }

 private:
  static engine::TrackedId LastOf(const engine::Object& object) {
    const std::size_t count = object.componentCount();
    return count == 0 ? engine::TrackedId{} : object.component(count - 1).trackedId();
  }

  // Out of line: searching is rare, and inlined it would weigh on every frame of the callers' loops.
  [[gnu::noinline]] T* Find(const engine::Object& object) {
    T* found = object.GetComponent<T>();
    held_ = found;
    noneWhileLast_.reset();
    if (!found) noneWhileLast_ = LastOf(object);
    return found;
  }

  engine::Handle<T> held_;
  std::optional<engine::TrackedId> noneWhileLast_;  ///< the last component when none was found
};

}  // namespace game
