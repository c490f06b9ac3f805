#pragma once
// A place on the screen that world objects can fly to. The interface is drawn over the level in
// screen space, while a picked-up coin or key moves in the world: this component keeps its
// object's world position at the point of the level that the main camera shows under the centre
// of its UI element, from before the first frame (when keys read their landing point) and after
// every frame, so a coin following it lands on the counter wherever the camera goes.

#include "engine/object/component.h"

namespace game::content {

class UiWorldPoint : public engine::Component {
 public:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};

}  // namespace game::content
