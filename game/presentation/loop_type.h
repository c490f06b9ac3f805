#pragma once
// How a presentation tween repeats, as the scene author picks it.

#include "engine/tween/tweens.h"

namespace game {

enum class LoopType {
  Once,      ///< plays one time and stays at the end
  Clamp,     ///< the same as once: stays at the end
  Repeat,    ///< jumps back to the start and plays again, for ever
  PingPong,  ///< there and back, for ever
};

/// Sets `tween` up to repeat as `loop` says.
void ApplyLoop(engine::Tween& tween, LoopType loop);

}  // namespace game
