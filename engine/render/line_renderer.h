#pragma once
// Draws a wide line through a list of points, in world space or in its object's local space,
// with widths from start to end (or one per point) and a colour gradient along its length.

#include <algorithm>
#include <span>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/line_mesh.h"
#include "engine/render/line_picture.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;  ///< false: positions are in the object's local space
  float startWidth = 1.0f;    ///< world units at the first point
  float endWidth = 1.0f;      ///< world units at the last point
  /// When it holds one width per position, it overrides start and end width.
  std::vector<float> widths;
  float widthMultiplier = 1.0f;
  Gradient colorGradient;     ///< along the line's length, 0 at the first point
  int numCapVertices = 0;     ///< 0: flat ends; more: round ends
  int numCornerVertices = 0;  ///< 0: bevelled joins; more: round joins

  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Grows (with points at the origin) or cuts the list of positions.
  void SetPositionCount(int count);
  /// Sets point `index`; an index outside 0..positionCount()-1 is logged and ignored.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> positions);
  const std::vector<Vec3>& positions() const { return positions_; }
  /// A gradient from `start` to `end`, blended.
  void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColor(start, end); }
  /// The width at point `index` in world units, before the multiplier.
  float WidthAt(int index) const;

  void Draw(const RenderView& view) override;

 private:
  /// Notes that the points from `index` on may differ from those last drawn.
  void Changed(std::size_t index) { firstChanged_ = std::min(firstChanged_, index); }

  std::vector<Vec3> positions_;
  std::size_t firstChanged_ = 0;  ///< the points before it are as last drawn
  LinePicture picture_;           ///< a one-colour, even-width line's pixels, kept between frames
  // Kept between frames so drawing does not allocate.
  LineMesh mesh_;
  std::vector<Vec2> outline_;    ///< a one-colour line's triangles as contours
  std::vector<int> outlineEnds_;
};

}  // namespace engine
