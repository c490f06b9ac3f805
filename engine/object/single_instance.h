#pragma once
// The single-instance rule of components that keep themselves in a static handle: the first live
// copy becomes the instance; a later copy gives way by destroying its whole object (or only
// itself). A copy that is gone, or whose object is being destroyed, counts as absent.

#include "engine/base/handle.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"

namespace engine {

/// How a later copy gives way.
enum class DuplicateCopy { DestroyObject, DestroyComponent };

/// Applies the rule to `self` (call it from Awake); true when `self` is now the instance.
template <class T>
bool ClaimSingleInstance(Handle<T>& instance, T& self, DuplicateCopy duplicate = DuplicateCopy::DestroyObject) {
  const T* live = instance.get();
  if (live && live != &self && !live->gameObject().isDestroying()) {
    if (duplicate == DuplicateCopy::DestroyObject) {
      Destroy(self.gameObject());
    } else {
      Destroy(static_cast<Component&>(self));
    }
    return false;
  }
  instance = &self;
  return true;
}

}  // namespace engine
