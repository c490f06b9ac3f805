#pragma once
// A gift's opening, for both gifts the game gives (the daily reward's and the level-complete
// panel's): when the animator on this object fires its "Open" trigger, the wrapped gift steps
// aside so the won item shows in its place. Whoever shows the wrapped gift again (the daily
// panel for its next time) resets the trigger.

#include "engine/base/handle.h"
#include "engine/object/component.h"

namespace engine {
class Object;
}

namespace game {

class GiftOpening : public engine::Component {
 public:
  engine::Handle<engine::Object> closedGift;  ///< setting: the wrapped gift (may be this object)

  /// Reads (so consumes) the "Open" trigger of this object's animator; hides closedGift once it fires.
  void LateUpdate() override;
};

}  // namespace game
