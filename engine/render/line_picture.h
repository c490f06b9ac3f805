#pragma once
// The picture of a one-colour, even-width line, kept between frames and filled again only where
// it changed: a stroke that grows by a point a frame costs the same to show at any length. The
// line is cut into pieces, one around each point (its two segments and its join, and the caps
// at the ends); a new point replaces the last piece and adds its own, and only the pixels those
// pieces cover are filled again, from every piece that reaches them.
//
// The picture is copied onto the target at the nearest whole pixel, as sprite pictures are, and
// only while the line keeps its size, turn, width and colour; a look seen for the first time
// draws directly. Of an opaque line only the anti-aliased edge is blended: its middle is filled
// as plain rectangles of its colour, and the empty room around it is not copied at all. On the
// headless screen, whose memory is at hand, the picture writes its pixels there itself.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"
#include "engine/render/line_mesh.h"
#include "engine/render/picture_pieces.h"

namespace engine {

class Painter;
class RenderTexture;

class LinePicture {
 public:
  /// How the line is drawn, but for where.
  struct Look {
    Vec2 xAxis, yAxis;  ///< the linear part of the map from the points onto target pixels
    float width = 0.0f;  ///< target pixels
    Color color;         ///< opaque; the line's opacity is applied when the picture is copied
    LineStyle style;
    bool operator==(const Look&) const = default;
  };

  LinePicture();
  ~LinePicture();

  /// Draws the line through `points` (mapped by `toTarget`) with `look` at `opacity`, where
  /// the points before `firstChanged` are those of the last call. False when the caller must draw
  /// it directly instead.
  bool Draw(Painter& painter, const Look& look, const Affine2& toTarget, std::span<const Vec3> points,
            std::size_t firstChanged, float opacity);

 private:
  struct Bounds {
    Vec2 lo{1e30f}, hi{-1e30f};
    void Add(Vec2 p) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    void Add(const Bounds& other) {
      lo = glm::min(lo, other.lo);
      hi = glm::max(hi, other.hi);
    }
    bool empty() const { return lo.x > hi.x; }
  };

  void Forget();
  /// Drops every piece (and its triangles).
  void ClearPieces();
  /// Lists triangle `t` in the rows its bounds reach, or takes the triangles from `count` on out.
  void IndexTriangle(std::uint32_t t);
  void UnindexTrianglesFrom(std::uint32_t count);
  /// Replaces the pieces from point `from` on; returns the bounds of what was removed and added.
  Bounds RebuildPieces(std::size_t from);
  /// The picture covers `bounds`, with the pixels an edge touches.
  bool Covers(const Bounds& bounds) const;
  /// A new picture around all the pieces, with room to grow, filled from all of them. False
  /// when it cannot be made (too large).
  bool Remake(Painter& painter);
  /// Fills the picture's pixels in `bounds` (linear-map pixels) afresh from the pieces.
  void Fill(Painter& painter, const Bounds& bounds);

  Look look_;
  bool hasLook_ = false;
  std::vector<Vec2> raw_;      ///< the points as last given, through the linear map
  std::vector<Vec2> points_;   ///< raw_ without repeats: what the pieces are built around
  std::vector<std::size_t> pieceStarts_;  ///< where each point's piece begins in corners_
  std::vector<Vec2> corners_;  ///< three per triangle, turned alike
  std::vector<Bounds> triangleBounds_;
  /// Per square of linear-map pixels, the triangles that reach into it, in order: a fill looks
  /// only at the triangles near what changed, however long the line has grown.
  std::unordered_map<std::int64_t, std::vector<std::uint32_t>> trianglesBySquare_;
  std::vector<std::uint32_t> nearby_;  ///< scratch: the triangles a fill looks at
  LineMesh mesh_;              ///< scratch
  std::vector<Vec2> filled_;   ///< scratch: the triangles a fill uses
  std::vector<int> filledEnds_;
  std::vector<Rect> middle_;   ///< scratch: the opaque middle's rectangles on the target

  std::unique_ptr<RenderTexture> picture_;
  int left_ = 0, top_ = 0;     ///< the picture's top-left corner in linear-map pixels
  PicturePieces pieces_;       ///< how the picture's pixels are copied
};

}  // namespace engine
