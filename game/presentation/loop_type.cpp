/*
 * Maps a LoopType onto a tween's repeat settings; Once and Clamp leave the tween untouched.
 */
#include "game/presentation/loop_type.h"

namespace game {

void ApplyLoop(engine::Tween& tween, LoopType loop) {
  switch (loop) {
    case LoopType::Once:
    case LoopType::Clamp: break;
    case LoopType::Repeat: tween.SetRepeat(-1); break;
    case LoopType::PingPong: tween.SetPingPong(); break;
  }
}

}  // namespace game
