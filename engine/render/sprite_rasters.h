#pragma once
// The pictures of one vector sprite, filled once for each way it is drawn and then copied: a
// shape drawn the same way frame after frame costs a copy of its pixels instead of a fill of its
// outline. "The same way" is the same size, turn and colours; only the position may differ,
// and the copy lands on the nearest whole pixel. A way seen for the first time is drawn
// directly, so that a sprite that changes every frame (a turning wheel, a fade) never pays for
// pictures it does not reuse, and a single picture (a screenshot) is drawn exactly as before.
// A translucent shape with an outline is always drawn directly.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"

namespace engine {

class Painter;
class RenderTexture;

class SpriteRasters {
 public:
  /// How a sprite is drawn, but for where.
  struct Look {
    Vec2 xAxis, yAxis;  ///< the linear part of local units to target pixels
    Color tint;
    float outlineWidth = 0.0f;  ///< target pixels
    Color outlineColor;
    bool operator==(const Look&) const = default;
  };
  /// Draws a shape with local bounds `boundsMin`..`boundsMax` (plus its outline) the way `paint`
  /// draws it through a map, from a picture of it when this look was asked for before. Returns
  /// false when the caller must draw it directly instead.
  bool Draw(Painter& painter, const Look& look, const Affine2& toTarget, Vec2 boundsMin, Vec2 boundsMax,
            const std::function<void(Painter&, const Affine2&)>& paint);

  SpriteRasters();
  ~SpriteRasters();

 private:
  struct Entry {
    Look look;
    std::unique_ptr<RenderTexture> picture;  ///< made the second time the look is asked for
    int left = 0, top = 0;  ///< the picture's top-left corner relative to the local origin's pixel
  };
  std::vector<Entry> entries_;  ///< the most recently asked for last
};

}  // namespace engine
