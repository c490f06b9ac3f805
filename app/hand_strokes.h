#pragma once
// What a player's hand makes of a stroke, for checking that levels forgive it: the hint copied a
// little off (moved, a little shorter or longer at either end, trembling), and the lazy strokes
// a player draws without reading the level at all. Points are world units, y up.

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace app {

using Stroke = std::vector<engine::Vec2>;

/// Every point moved by `by`.
Stroke Moved(Stroke stroke, engine::Vec2 by);
/// The stroke begun `by` units earlier along its first segment (negative: `by` units of its
/// length left out at the start). A stroke is never cut below a tenth of a unit.
Stroke WithStartReach(Stroke stroke, float by);
/// The stroke carried `by` units further along its last segment (negative: ended that much sooner).
Stroke WithEndReach(Stroke stroke, float by);
/// Every point jittered by up to `amplitude` each way, the same for the same `seed`.
Stroke Trembling(Stroke stroke, float amplitude, unsigned seed);
/// Every point carried across the stroke by up to `amplitude` on a few slow waves from end to end
/// (a hand drifting to and fro as it copies a long line), the same for the same `seed`.
Stroke Wobbling(Stroke stroke, float amplitude, unsigned seed);

/// A stroke drawn without looking at the level, and its name in reports.
struct LazyStroke {
  std::string name;
  Stroke points;
};

/// The strokes drawn from in front of the car (its start point `car`, its wheels 1.5 below)
/// towards the flag standing at `flag`: flat at the wheels, the same lower, straight to the
/// flag's foot, flat at the flag's foot (a bridge to the flag's road), one big arch over
/// everything; then flat at the wheels to the screen's edge, flat one unit lower to the flag,
/// a ramp up to well over the flag, a ramp down to just past its foot, a low and a high arch to
/// the flag, and flat two units over the wheels to the screen's edge. Points lie about 0.4
/// apart (0.3 in the later ones), as a hand moves.
std::vector<LazyStroke> LazyStrokes(engine::Vec2 car, engine::Vec2 flag);

}  // namespace app
