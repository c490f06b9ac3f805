/*
 * Works out how many screen pixels one canvas unit covers, and from that the canvas size.
 * scaleFactor picks the mode and feeds the screen and reference sizes to one of two static
 * formulas, which need no canvas themselves.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/services.h"
#include "engine/object/object.h"
#include "engine/platform/screen.h"

namespace engine {

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
  // Keeps the divisions and logarithms defined for empty sizes, and size() from dividing by zero.
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // Blending in log space keeps the result between the two matches for any aspect ratio.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // For a 2160x1920 screen, a 1080x1920 reference and match 0.5, the logs are 1 and 0, giving
  // 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ExpandFactorFor(Vec2 screen, Vec2 reference) {
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // A 1920x1080 screen with a 1080x1920 reference gives min(1.78, 0.5625) = 0.5625, so the canvas
  // is about 3413x1920 units.
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vec2 ScreenPixelSize(const ServiceRegistry& services) {
  const Screen* screen = services.Find<Screen>();
  const Screen fallback;
  const Screen& s = screen ? *screen : fallback;
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Canvas::scaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return 1.0f;
  if (screenMatchMode == ScreenMatchMode::Expand) return ExpandFactorFor(screenSize(), referenceResolution);
  return ScaleFactorFor(screenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const {
  for (const Object* at = gameObject().parent(); at; at = at->parent()) {
    if (at->GetComponent<Canvas>()) return false;
  }
  return true;
}

}  // namespace engine
