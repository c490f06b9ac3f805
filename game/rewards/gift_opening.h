#pragma once
// The daily gift's opening: when its animator's "Open" trigger fires, the closed gift steps aside
// so the won item shows in its place. The panel shows it again for the next time.

#include "engine/object/component.h"

namespace game {

class GiftOpening : public engine::Component {
 public:
  /// Reads the trigger on this object's animator and hides the object once it fires.
  void LateUpdate() override;
};

}  // namespace game
