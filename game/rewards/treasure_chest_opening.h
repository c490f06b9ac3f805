#pragma once
// A treasure chest's opening: when its animator's "Open" trigger fires, the closed chest turns into
// the open one with a quick jolt (a squash, then a stretch past its size with a hop) and the glow behind
// it lights up, so what it gave rises out of an open chest. Out of play from then on, it keeps its
// colours where a chest locked by the spent keys is greyed.

#include <memory>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/texture.h"

namespace game {

class TreasureChestOpening : public engine::Component {
 public:
  static constexpr float kJoltSeconds = 0.35f;

  // Settings.
  std::shared_ptr<const engine::Texture> openPicture;  ///< the chest with its lid thrown back
  engine::Handle<engine::Object> glow;                 ///< lit behind the open chest

  /// Reads the trigger on this object's animator and opens the chest once it fires.
  void LateUpdate() override;

 private:
  void Open();
};

}  // namespace game
