#pragma once
// A loose prop of a level: a crate, a ball, a plank, or the plank of a see-saw on its rock. It
// hangs where it is placed, on a static body tagged "static_start", until the player's line is
// accepted and releases it with the level's other loose objects; from then on the line can push
// it, block it, catch it or lever it. A prop harms nothing (it is no "obstacle": the car drives on
// it and pushes it), but it presses plates, and a laser beam stops at it as at an obstacle.

#include "engine/object/component.h"

namespace game {

/// Marks a prop's body; it has no behaviour of its own.
class Prop : public engine::Component {};

}  // namespace game
