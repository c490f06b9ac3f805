#include "engine/render/line_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/gradient.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr float kRepeatDistance = 1e-4f;   ///< closer points are one point, as BuildLineMesh has it
constexpr int kMaxPictureSide = 4096;      ///< a longer line is drawn directly
constexpr float kIndexCell = 32.0f;        ///< side, in linear-map pixels, of a square of the triangle index

Vec2 Linear(const Affine2& map, Vec3 p) { return map.xAxis * p.x + map.yAxis * p.y; }

/// The squares of the triangle index that a box from `lo` to `hi` reaches into: first and last
/// column and row. None for a box no picture can hold (a line reaching that far is drawn
/// directly, never filled in a picture).
struct IndexSquares {
  int x0, y0, x1, y1;
};
std::optional<IndexSquares> IndexSquaresOf(Vec2 lo, Vec2 hi) {
  constexpr float kFar = 1e9f;
  const float side = 2.0f * static_cast<float>(kMaxPictureSide);  // more than any picture's fill
  if (!(hi.x - lo.x <= side && hi.y - lo.y <= side && std::abs(lo.x) < kFar && std::abs(lo.y) < kFar &&
        std::abs(hi.x) < kFar && std::abs(hi.y) < kFar)) {
    return std::nullopt;
  }
  const auto square = [](float v) { return static_cast<int>(std::floor(v / kIndexCell)); };
  return IndexSquares{square(lo.x), square(lo.y), square(hi.x), square(hi.y)};
}

std::int64_t SquareKey(int x, int y) { return (static_cast<std::int64_t>(y) << 32) | static_cast<std::uint32_t>(x); }

/// Calls `visit` with the key of every square of `squares`.
template <class Visit>
void ForEachSquare(const IndexSquares& squares, Visit&& visit) {
  for (int y = squares.y0; y <= squares.y1; ++y) {
    for (int x = squares.x0; x <= squares.x1; ++x) visit(SquareKey(x, y));
  }
}

}  // namespace

LinePicture::LinePicture() = default;
LinePicture::~LinePicture() = default;

void LinePicture::Forget() {
  hasLook_ = false;
  ClearPieces();
  picture_.reset();
}

void LinePicture::ClearPieces() {
  raw_.clear();
  points_.clear();
  pieceStarts_.clear();
  corners_.clear();
  triangleBounds_.clear();
  trianglesBySquare_.clear();
}

void LinePicture::IndexTriangle(std::uint32_t t) {
  const Bounds& bounds = triangleBounds_[t];
  if (const auto squares = IndexSquaresOf(bounds.lo, bounds.hi)) {
    ForEachSquare(*squares, [&](std::int64_t key) { trianglesBySquare_[key].push_back(t); });
  }
}

void LinePicture::UnindexTrianglesFrom(std::uint32_t count) {
  for (std::uint32_t t = count; t < triangleBounds_.size(); ++t) {
    const Bounds& bounds = triangleBounds_[t];
    const auto squares = IndexSquaresOf(bounds.lo, bounds.hi);
    if (!squares) continue;
    ForEachSquare(*squares, [&](std::int64_t key) {
      std::vector<std::uint32_t>& listed = trianglesBySquare_[key];
      while (!listed.empty() && listed.back() >= count) listed.pop_back();
    });
  }
}

bool LinePicture::Draw(Painter& painter, const Look& look, const Affine2& toTarget, std::span<const Vec3> points,
                       std::size_t firstChanged, float opacity) {
  if (!hasLook_ || !(look == look_)) {
    Forget();
    look_ = look;
    hasLook_ = true;
    return false;
  }
  // Only appended points are taken as they come; any other change starts the line afresh.
  const bool appended = firstChanged >= raw_.size() && points.size() >= raw_.size();
  if (!appended) ClearPieces();
  const std::size_t oldCount = points_.size();
  for (std::size_t i = raw_.size(); i < points.size(); ++i) {
    const Vec2 p = Linear(toTarget, points[i]);
    raw_.push_back(p);
    if (points_.empty() || glm::distance(points_.back(), p) >= kRepeatDistance) points_.push_back(p);
  }
  if (points_.size() != oldCount) {
    // The last point's piece had the end cap and no join: it is built again with the new ones.
    const Bounds changed = RebuildPieces(oldCount > 0 ? oldCount - 1 : 0);
    if (!appended || !Covers(changed)) {
      if (!Remake(painter)) return false;
    } else if (!changed.empty()) {
      Fill(painter, changed);
    }
  }
  if (!picture_) return points_.size() < 2;  // a line of one point shows nothing either way
  const int x = static_cast<int>(std::lround(toTarget.origin.x)) + left_;
  const int y = static_cast<int>(std::lround(toTarget.origin.y)) + top_;
  const auto copy = [&](const Rect& part) {
    painter.DrawRenderTexture(*picture_, part, x + static_cast<int>(part.x), y + static_cast<int>(part.y), opacity);
  };
  if (Rgba8::From(look_.color.WithAlpha(opacity)).a < 255) {
    pieces_.ForEachCovering(copy);  // the middle shows what is under it too
    return true;
  }
  // The picture's opaque pixels are the line's colour as it is: filling them is the same as
  // copying them, and the blended edge may then go over some of them again.
  if (const std::optional<ScreenPixels> screen = painter.WritableScreen()) {
    pieces_.DrawOnto(*screen, x, y, ScreenWord(Rgba8::From(look_.color)));
    return true;
  }
  middle_.clear();
  pieces_.ForEachOpaque([&](const Rect& part) { middle_.push_back({part.x + x, part.y + y, part.w, part.h}); });
  painter.FillRects(middle_, look_.color);
  pieces_.ForEachBlended(copy);
  return true;
}

LinePicture::Bounds LinePicture::RebuildPieces(std::size_t from) {
  Bounds changed;
  if (from < pieceStarts_.size()) {
    const std::size_t cut = pieceStarts_[from];
    for (std::size_t t = cut / 3; t < triangleBounds_.size(); ++t) changed.Add(triangleBounds_[t]);
    UnindexTrianglesFrom(static_cast<std::uint32_t>(cut / 3));
    corners_.resize(cut);
    triangleBounds_.resize(cut / 3);
    pieceStarts_.resize(from);
  }
  const std::size_t n = points_.size();
  if (n < 2) return changed;
  const Gradient oneColour({{look_.color, 1.0f}}, {{1.0f, 1.0f}}, GradientMode::Fixed);
  const float widths[3] = {look_.width, look_.width, look_.width};
  for (std::size_t i = from; i < n; ++i) {
    const std::size_t first = i > 0 ? i - 1 : 0, last = std::min(n - 1, i + 1);
    LineStyle style = look_.style;
    style.capsStart = i == 0;
    style.capsEnd = i == n - 1;
    const std::span<const Vec2> around(points_.data() + first, last - first + 1);
    BuildLineMesh(around, std::span<const float>(widths, around.size()), oneColour, style, mesh_);
    pieceStarts_.push_back(corners_.size());
    const std::size_t before = corners_.size();
    AppendTurnedTriangles(mesh_, corners_);
    for (std::size_t c = before; c < corners_.size(); c += 3) {
      Bounds bounds;
      for (std::size_t k = c; k < c + 3; ++k) bounds.Add(corners_[k]);
      triangleBounds_.push_back(bounds);
      IndexTriangle(static_cast<std::uint32_t>(triangleBounds_.size() - 1));
      changed.Add(bounds);
    }
  }
  return changed;
}

bool LinePicture::Covers(const Bounds& bounds) const {
  return picture_ && bounds.lo.x - 2.0f >= static_cast<float>(left_) && bounds.lo.y - 2.0f >= static_cast<float>(top_) &&
         bounds.hi.x + 2.0f <= static_cast<float>(left_ + picture_->width()) &&
         bounds.hi.y + 2.0f <= static_cast<float>(top_ + picture_->height());
}

bool LinePicture::Remake(Painter& painter) {
  // Room to grow a good way in every direction before the next one.
  picture_.reset();
  if (triangleBounds_.empty()) return true;
  Bounds all;
  for (const Bounds& triangle : triangleBounds_) all.Add(triangle);
  const Vec2 size = all.hi - all.lo;
  const Vec2 room = glm::max(size * 0.5f, Vec2(64.0f));
  const int left = static_cast<int>(std::floor(all.lo.x - room.x)), top = static_cast<int>(std::floor(all.lo.y - room.y));
  const int width = static_cast<int>(std::ceil(all.hi.x + room.x)) - left;
  const int height = static_cast<int>(std::ceil(all.hi.y + room.y)) - top;
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || width > kMaxPictureSide || height > kMaxPictureSide) return false;
  picture_ = std::make_unique<RenderTexture>(width, height);
  left_ = left;
  top_ = top;
  pieces_.Reset(width, height);
  Fill(painter, all);
  return picture_ != nullptr;
}

void LinePicture::Fill(Painter& painter, const Bounds& bounds) {
  // Whole pixels around the change, one more on each side for the anti-aliased edge.
  const float x0 = std::floor(bounds.lo.x) - 1.0f, y0 = std::floor(bounds.lo.y) - 1.0f;
  const float x1 = std::ceil(bounds.hi.x) + 1.0f, y1 = std::ceil(bounds.hi.y) + 1.0f;
  filled_.clear();
  filledEnds_.clear();
  nearby_.clear();
  if (const auto squares = IndexSquaresOf({x0, y0}, {x1, y1})) {  // a change inside a picture always has some
    ForEachSquare(*squares, [&](std::int64_t key) {
      if (const auto it = trianglesBySquare_.find(key); it != trianglesBySquare_.end()) {
        nearby_.insert(nearby_.end(), it->second.begin(), it->second.end());
      }
    });
  }
  std::sort(nearby_.begin(), nearby_.end());  // in the order they were made, as the line is
  nearby_.erase(std::unique(nearby_.begin(), nearby_.end()), nearby_.end());
  for (const std::uint32_t t : nearby_) {
    const Bounds& b = triangleBounds_[t];
    if (b.hi.x < x0 || b.lo.x > x1 || b.hi.y < y0 || b.lo.y > y1) continue;
    for (std::size_t k = 3 * t; k < 3 * t + 3; ++k) {
      filled_.push_back(corners_[k] - Vec2(static_cast<float>(left_), static_cast<float>(top_)));
    }
    filledEnds_.push_back(static_cast<int>(filled_.size()));
  }
  const Rect area{x0 - static_cast<float>(left_), y0 - static_cast<float>(top_), x1 - x0, y1 - y0};
  const bool drawn = painter.DrawInto(*picture_, [&] {
    // Cleared to the line's colour, fully transparent: edge pixels keep that colour with their
    // coverage as opacity, as a copy needs.
    painter.ClearRect(area, look_.color.WithAlpha(0.0f));
    painter.PushClip(area);
    painter.FillContours(filled_, filledEnds_, look_.color);
    painter.PopClip();
  });
  if (!drawn) {
    picture_.reset();
    return;
  }
  // What the fill made, read back: the pixels are the one account of which are opaque.
  const int areaLeft = std::max(0, static_cast<int>(area.x)), areaTop = std::max(0, static_cast<int>(area.y));
  const int areaRight = std::min(picture_->width(), static_cast<int>(area.x + area.w));
  const int areaBottom = std::min(picture_->height(), static_cast<int>(area.y + area.h));
  if (areaLeft < areaRight && areaTop < areaBottom) {
    pieces_.Update(areaLeft, areaTop, picture_->ReadPixels(areaLeft, areaTop, areaRight - areaLeft, areaBottom - areaTop));
  }
}

}  // namespace engine
