#pragma once
// The first component of a type on an object, remembered between frames. A component added later
// goes after it, so the one remembered stays the first until it is destroyed: only then is the
// object searched again (every frame while it has none).

#include "engine/base/handle.h"
#include "engine/object/object.h"

namespace game {

template <class T>
class FirstComponent {
 public:
  /// The first T on `object` (the object it was first asked about), or nullptr.
  T* Of(const engine::Object& object) {
    if (T* held = held_.get()) return held;
    return Find(object);
  }

 private:
  [[gnu::noinline]] T* Find(const engine::Object& object) {
    T* found = object.GetComponent<T>();
    held_ = found;
    return found;
  }

  engine::Handle<T> held_;
};

}  // namespace game
