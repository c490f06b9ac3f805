#pragma once
// The how-to-play card of the first two levels: once the "LEVEL N" banner has faded, a card where
// the banner was shows three pictures in turn (a gap before the car, a line drawn across it, the
// car over at the flag) for a couple of seconds, then removes itself. From level 3 on it removes
// itself as soon as the banner has gone.

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/presentation/flag_switches.h"

namespace game::content {

/// The card under `canvas` (it takes no taps, so drawing may start under it) and its switch;
/// call the switch's finishStartAnime when the start banner is done.
game::startLevelAnimation& AddHowToPlay(engine::Scene& scene, engine::Object& canvas);

}  // namespace game::content
