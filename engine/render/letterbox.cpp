/*
 * Places the game's picture centred in the window and turns window points into game screen pixels.
 * FitAspect() yields the box that WindowToScreen() then takes, so both must be given the same
 * drawable size.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox FitAspect(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight) {
  // A size or ratio that is not positive gives an empty box, which also keeps the divisions below
  // from dividing by zero.
  if (drawableWidth <= 0 || drawableHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return {};
  // Compare in integers so an exact fit stays exact.
  const long long wide = static_cast<long long>(drawableWidth) * aspectHeight;
  // Cross-multiplied ratios: a 1920x1080 drawable at 1080:2220 gives 4262400 > 1166400, so the
  // height stays 1080, the width becomes 525 and x is 697.
  const long long tall = static_cast<long long>(drawableHeight) * aspectWidth;
  Letterbox box;
  if (wide > tall) {  // bars left and right
    box.height = drawableHeight;
    box.width = std::max(1, static_cast<int>(std::lround(static_cast<double>(drawableHeight) * aspectWidth / aspectHeight)));
  } else {  // bars above and below (or none)
    box.width = drawableWidth;
    box.height = std::max(1, static_cast<int>(std::lround(static_cast<double>(drawableWidth) * aspectHeight / aspectWidth)));
  }
  box.x = (drawableWidth - box.width) / 2;
  box.y = (drawableHeight - box.height) / 2;
  return box;
}

Vec2 WindowToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize, const Letterbox& box) {
  const Vec2 scale(windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
                   windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f);
  const Vec2 drawable = windowPoint * scale;
  // y is flipped within the box: its top edge maps to box.height and its bottom edge to 0.
  return {drawable.x - static_cast<float>(box.x), static_cast<float>(box.height) - (drawable.y - static_cast<float>(box.y))};
}

}  // namespace engine
