#pragma once
// Groups of level pieces that fade in and become solid (Appear) or fade out and stop being solid
// (Disappear), started by their pressure plate.
//
// Each frame of a fade every listed piece changes its opacity by `fadeSpeed` (per frame, not per
// second), and every piece that is then at the end opacity adds one to `counter`; the fade ends
// when `counter` equals the number of pieces. The count is of (piece, frame) pairs, not of
// distinct pieces, so a piece that starts at the end opacity can end the fade before slower ones
// finish, and `counter` is never reset, so a group fades only once.

#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// The state and per-frame step both fades share.
class FadeGroup : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;  ///< setting: the pieces; each may carry a collider
  float fadeSpeed = 0.02f;  ///< setting: opacity change per frame
  int counter = 0;          ///< (piece, frame) pairs at the end opacity so far

 protected:
  /// One frame of the fade toward opacity `target` (0 or 1), the pieces' colliders set to
  /// `solid`; true when the fade has ended in this frame.
  bool Step(float target, bool solid);
};

class Appear : public FadeGroup {
 public:
  bool isSpriteOn = false;       ///< the fade-in has finished
  bool turningSpriteOn = false;  ///< the fade-in is running (raised by the plate)

  void Update() override;
};

class Disappear : public FadeGroup {
 public:
  bool isSpriteOff = false;       ///< the fade-out has finished
  bool turningSpriteOff = false;  ///< the fade-out is running (raised by the plate)

  void Update() override;
};

}  // namespace game
