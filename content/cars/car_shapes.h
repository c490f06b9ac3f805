#pragma once
// Small geometry for drawing cars out of flat shapes.

#include <vector>

#include "engine/base/math.h"

namespace game::content {

/// The four corners of a straight bar `width` wide from `a` to `b` (square ends), counter-clockwise
/// for a bar pointing right. Nothing for a zero-length bar.
std::vector<engine::Vec2> Bar(engine::Vec2 a, engine::Vec2 b, float width);

/// The part of a simple polygon at or below height `y`, its cut running along `y`; nothing when
/// the polygon lies wholly above. Meant for shapes whose lower part is one piece, like a car body
/// cut at its window line.
std::vector<engine::Vec2> ClipBelow(const std::vector<engine::Vec2>& polygon, float y);

}  // namespace game::content
