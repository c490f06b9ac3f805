#pragma once
// The first component of a type on an object, remembered between frames. A component added later
// goes after it, so the one remembered stays the first until it is destroyed: only then is the
// object searched again. An object found without one is searched again only once its components
// changed.

#include <cstdint>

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
    if (noneWhileChanges_ == object.componentChanges()) return nullptr;
    return Find(object);
  }

 private:
  // Out of line: searching is rare, and inlined it would weigh on every frame of the callers' loops.
  [[gnu::noinline]] T* Find(const engine::Object& object) {
    T* found = object.GetComponent<T>();
    held_ = found;
    noneWhileChanges_ = found ? 0 : object.componentChanges();
    return found;
  }

  engine::Handle<T> held_;
  std::uint64_t noneWhileChanges_ = 0;  ///< the object's component changes when none was found; 0 never is
};

}  // namespace game
