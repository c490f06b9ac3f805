#pragma once
// The pictures of one drawn shape (a vector sprite, an image sprite, a UI panel), made once for
// each way it is drawn and then copied: a shape drawn the same way frame after frame costs a copy
// of its pixels instead of a fill of its outline or a stretch of its image. "The same way" is the
// same size, turn and colours; only the position may differ. The picture is made at the place's
// fraction of a pixel at the time, so a shape that stays put is copied exactly as it would be
// filled; one that moves lands on the nearest whole pixel to where it is. A way seen for the first time is drawn directly, so that a shape that changes
// every frame (a turning wheel, a fade) never pays for pictures it does not reuse, and a single
// picture (a screenshot) is drawn exactly as before. A translucent shape with an outline is always
// drawn directly. The opaque middle of a big picture is copied as plain memory, without blending.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"
#include "engine/render/painter.h"

namespace engine {

class RenderTexture;

class SpriteRasters {
 public:
  /// How a shape is drawn, but for where.
  struct Look {
    Vec2 xAxis, yAxis;  ///< the linear part of local units to target pixels
    Color tint;
    float outlineWidth = 0.0f;  ///< target pixels
    Color outlineColor;
    float shape = 0.0f;  ///< anything else that changes the outline (a panel's corner radius)
    bool operator==(const Look&) const = default;
  };
  /// Paints the shape through a map. Into a picture (cleared to the shape's edge colour, fully
  /// transparent) it is asked to write its pixels in place, Blend::Replace; a shape painted in
  /// layers may still blend them, as long as its outermost edge is in that colour.
  using Paint = std::function<void(Painter&, const Affine2&, Blend)>;
  /// Draws a shape with local bounds `boundsMin`..`boundsMax` (plus its outline) the way `paint`
  /// paints it, from a picture of it when this look was asked for before. Returns false when the
  /// caller must paint it directly instead.
  bool Draw(Painter& painter, const Look& look, const Affine2& toTarget, Vec2 boundsMin, Vec2 boundsMax,
            const Paint& paint);

  SpriteRasters();
  ~SpriteRasters();

 private:
  struct Entry {
    Look look;
    std::unique_ptr<RenderTexture> picture;  ///< made the second time the look is asked for
    int left = 0, top = 0;  ///< the picture's top-left corner relative to the local origin's pixel
    Vec2 offset{0.0f};      ///< where in its pixel the local origin was when the picture was made
    Rect core;              ///< the picture's opaque middle (may be empty), in picture pixels
    std::unique_ptr<RenderTexture> corePicture;  ///< that middle kept as the screen keeps pixels
  };
  /// Paints `entry`'s picture; false when it cannot be made.
  static bool MakePicture(Painter& painter, Entry& entry, const Affine2& toTarget, Vec2 boundsMin, Vec2 boundsMax,
                          const Paint& paint);
  /// Copies `entry`'s picture with its top-left corner at (`left`, `top`).
  static void CopyPicture(Painter& painter, Entry& entry, int left, int top);

  std::vector<Entry> entries_;  ///< the most recently asked for last
};

}  // namespace engine
