#pragma once
// Immediate-mode 2D drawing into the current target (the game screen or a render texture).
//
// Coordinates are target pixels with the origin at the TOP-LEFT and y down, as SDL has them;
// the camera and the UI canvas convert from world units and bottom-left screen pixels before
// calling. Colours have straight alpha and blend over what is already there. Filled shapes are
// anti-aliased: an edge pixel is blended by how much of it the shape covers.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/device.h"
#include "engine/render/screen_pixels.h"

namespace engine {

class RenderTexture;
class Texture;

/// An axis-aligned rectangle in target pixels: top-left corner and size.
struct Rect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  /// The overlap of two rectangles (zero size when they do not meet).
  Rect Intersect(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// One corner of a coloured (optionally textured) triangle.
struct Vertex {
  Vec2 position;          ///< target pixels
  Color color;            ///< multiplied with the texture, when there is one
  Vec2 uv{0.0f, 0.0f};    ///< texture coordinates 0..1
};

/// How drawn pixels meet the target's: blended over them, or written in their place, alpha
/// included (a picture copied into another, or one known to be opaque: the quickest copy).
enum class Blend { Over, Replace };

class Painter {
 public:
  explicit Painter(std::shared_ptr<RenderDevice> device);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Size of the current target in pixels.
  Vec2 targetSize() const;
  /// Fills the whole target (ignoring the clip) with `color`, alpha included: no blending.
  void Clear(Color color);

  // --- filled shapes ---
  /// Any simple polygon, convex or concave, either winding (a self-crossing one fills where
  /// its winding number is not zero). Fewer than 3 points draw nothing.
  void FillPolygon(std::span<const Vec2> points, Color color);
  void FillCircle(Vec2 center, float radius, Color color);
  /// Several closed contours filled as one shape where their winding number is not zero:
  /// overlapping contours of the same turn unite (blending once), an opposite turn cuts a hole.
  /// `contourEnds` holds one index past each contour's last point; empty means one contour.
  void FillContours(std::span<const Vec2> points, std::span<const int> contourEnds, Color color);
  /// A rectangle whose corners are quarter circles of `radius` (clamped to half the shorter side).
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  /// Rectangles of whole pixels; an opaque colour is written in place.
  void FillRects(std::span<const Rect> rects, Color color);
  /// Triangles with a colour per vertex, three vertices each, or picked by `indices` when given.
  /// With a texture the colours tint it and `uv` picks its pixels.
  void FillTriangles(std::span<const Vertex> vertices, std::span<const int> indices = {},
                     const Texture* texture = nullptr, Blend blend = Blend::Over);

  // --- outlines ---
  /// A polyline of `width` pixels centred on the points, with mitred joins (cut short at very
  /// sharp corners) and flat ends. `closed` joins the last point back to the first.
  void StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  void StrokeCircle(Vec2 center, float radius, float width, Color color);
  void StrokeRoundedRect(const Rect& rect, float radius, float width, Color color);

  // --- pictures ---
  /// Draws `texture` stretched over `dest`, turned `rotationDegrees` clockwise on screen about
  /// `pivot` (a fraction of `dest`: (0,0) its top-left, (0.5,0.5) its centre), multiplied by `tint`
  /// (white keeps the picture, alpha fades it).
  void DrawTexture(const Texture& texture, const Rect& dest, float rotationDegrees = 0.0f,
                   Vec2 pivot = {0.5f, 0.5f}, Color tint = {});
  /// Draws the `source` part of `texture` (in texture pixels) over `dest`, unrotated.
  void DrawTextureRegion(const Texture& texture, const Rect& source, const Rect& dest, Color tint = {});
  /// Draws the `source` part (whole pixels) of what was drawn into `picture`, unscaled, its
  /// top-left corner at pixel (`left`, `top`), at `opacity`.
  void DrawRenderTexture(RenderTexture& picture, const Rect& source, int left, int top, float opacity = 1.0f,
                         Blend blend = Blend::Over);

  // --- off-screen pictures ---
  /// Runs `draw` with `picture` as the target, then returns to the current target and clip.
  /// False (and nothing drawn) when the picture cannot be made.
  bool DrawInto(RenderTexture& picture, const std::function<void()>& draw);
  /// Sets the pixels of `rect` (whole pixels it touches, within the clip) to `color`, alpha
  /// included: no blending.
  void ClearRect(const Rect& rect, Color color);

  // --- clipping ---
  /// Limits drawing to `rect` intersected with the current clip, until the matching PopClip.
  void PushClip(const Rect& rect);
  void PopClip();
  /// The rectangle drawing is limited to (the whole target when nothing is pushed).
  Rect clip() const;

  /// The current target's memory within the clip, with everything drawn so far in it, when the
  /// target is the headless screen; nothing elsewhere (a window, a render texture) or when the
  /// clip is empty.
  std::optional<ScreenPixels> WritableScreen();

  /// Points on a circle, enough for a smooth edge at this radius in pixels, counter-clockwise
  /// on screen starting at angle `from` (radians) over `sweep` radians, both ends included.
  static std::vector<Vec2> ArcPoints(Vec2 center, float radius, float from, float sweep);
  /// The outline of a rounded rectangle, as FillRoundedRect draws it.
  static std::vector<Vec2> RoundedRectPoints(const Rect& rect, float radius);

  /// Called by the render system when the target changes: forgets the clip stack.
  void ResetTarget();
  const std::shared_ptr<RenderDevice>& device() const { return device_; }

 private:
  struct Batch;  ///< scratch buffers reused between calls, so drawing rarely allocates

  /// The clip is empty: nothing may draw.
  bool clippedAway() const;
  void ApplyClip();

  std::shared_ptr<RenderDevice> device_;
  std::vector<Rect> clips_;
  std::unique_ptr<Batch> batch_;
};

}  // namespace engine
