#pragma once
// Fitting the game's portrait picture into a window of any shape, and mapping window points back
// to game screen pixels.

#include "engine/base/math.h"

namespace engine {

/// The part of the window's drawable area the game uses, in drawable pixels (top-left origin).
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Letterbox&) const = default;
};

/// The largest centred area of `aspectWidth:aspectHeight` inside a drawable of this size.
Letterbox FitAspect(int drawableWidth, int drawableHeight, int aspectWidth = 1080, int aspectHeight = 2220);

/// A point in window coordinates (SDL's, top-left origin; on HiDPI displays these are points,
/// fewer than drawable pixels) to game screen pixels with the bottom-left origin and y up.
/// Points in the bars fall outside 0..width / 0..height.
Vec2 WindowToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize, const Letterbox& box);

}  // namespace engine
