#pragma once
// Small geometry for drawing cars out of flat shapes.

#include <vector>

#include "engine/base/math.h"

namespace game::content {

/// The four corners of a straight bar `width` wide from `a` to `b` (square ends), counter-clockwise
/// for a bar pointing right. Nothing for a zero-length bar.
std::vector<engine::Vec2> Bar(engine::Vec2 a, engine::Vec2 b, float width);

/// The part of a simple polygon at or below height `y` (or at or above it), its cut running along
/// `y`; nothing when no part of it is left. Meant for shapes whose cut-off part is one piece, like
/// a car body cut at its window line.
std::vector<engine::Vec2> ClipBelow(const std::vector<engine::Vec2>& polygon, float y);
std::vector<engine::Vec2> ClipAbove(const std::vector<engine::Vec2>& polygon, float y);
/// The same for the parts left and right of the line at `x`.
std::vector<engine::Vec2> ClipLeftOf(const std::vector<engine::Vec2>& polygon, float x);
std::vector<engine::Vec2> ClipRightOf(const std::vector<engine::Vec2>& polygon, float x);

/// The centroid of a simple polygon (its vertices' mean when it has no area).
engine::Vec2 Centroid(const std::vector<engine::Vec2>& polygon);

/// A wheel arch: the disc of `radius` around `center` above the body's bottom edge at `bottom`.
std::vector<engine::Vec2> Arch(engine::Vec2 center, float radius, float bottom);

}  // namespace game::content
