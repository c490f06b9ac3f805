#pragma once
// A place on the screen that world objects can fly to. The interface is drawn over the level in
// screen space, while a picked-up coin or key moves in the world: this component keeps its
// object's world position at the point of the level that the main camera shows under the centre
// of its UI element, from before the first frame (when keys read their landing point) and after
// every frame, so a coin following it lands on the counter wherever the camera goes.
//
// The point is worked out again only when something it comes from changed: the layout of the
// element and of every element above it, the canvas and the screen, the camera and its placement,
// and the placement of this object's parent (or the object was moved by something else).

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace game::content {

class UiWorldPoint : public engine::Component {
 public:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
  /// Reads everything the point comes from into followed_; true when any of it changed.
  bool InputsChanged();

  std::vector<std::uint32_t> followed_;  ///< the inputs last read, as bits
  bool placed_ = false;                  ///< the position was set from them
  engine::Vec3 placedAt_{0.0f};          ///< the local position that setting gave
};

}  // namespace game::content
