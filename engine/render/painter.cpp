/*
 * Turns shapes, strokes, triangles and textures into SDL renderer calls on the current target.
 * Polygons, circles, rounded rectangles and strokes only prepare points; FillContours then works
 * out coverage row by row and sends plain rectangles to SDL. The working lists live in one Batch
 * that successive calls reuse, so their contents last only until the next call that needs them.
 * Clips form a stack whose top ApplyClip passes on to SDL, and an empty clip is handled by the
 * drawing methods returning early.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

SDL_Color ToSdl(const Color& c) {
  const Rgba8 p = Rgba8::From(c);
  return {p.r, p.g, p.b, p.a};
}

// Rounds outwards, so every pixel the rectangle touches is included: x 1.2 with width 2 becomes
// pixels 1 to 3, width 3. A negative size ends as zero.
SDL_Rect ToSdlRect(const Rect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The unit normal of a segment: from (0,0) to (2,0) it is (0,-1). Coinciding points give a zero
// vector instead of a division by zero.
Vec2 RightNormal(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  const float len = glm::length(d);
  return len > 0.0f ? Vec2(d.y, -d.x) / len : Vec2(0.0f);
}

}  // namespace

constexpr int kEdgeLevels = 16;  ///< steps of coverage for edge pixels

/// A non-level outline edge, top end first; winding +1 when the outline runs down it.
struct Edge {
  Vec2 top, bottom;
  int winding;
};

// The lists are cleared, not freed, between draws, so their memory is reused. StrokePolyline
// passes `stroke` and `strokeEnds` to FillContours as input, so FillContours must not write to
// those two. `active` points into `edgeList`, which must therefore not grow once the rows are
// being walked.
struct Painter::Batch {
  std::vector<SDL_Vertex> vertices;  ///< FillTriangles
  std::vector<int> indices;
  std::vector<Edge> edgeList;        ///< the outline's edges, by their top
  std::vector<const Edge*> active;   ///< edges reaching into the current row
  std::vector<std::pair<float, int>> crossings;  ///< where one sub-row crosses edges, and their winding
  std::vector<Vec2> outline;         ///< a stroke's points without repeats
  std::vector<Vec2> stroke;          ///< the outline of a stroke
  std::vector<int> strokeEnds;       ///< where each contour of `stroke` ends
  std::vector<std::pair<float, float>> pairs;  ///< the inside stretches of those sub-rows
  std::vector<float> cover;          ///< partial coverage per pixel of the row
  std::vector<float> run;            ///< starts and ends of whole-pixel coverage (differences)
  std::vector<int> events;           ///< pixels of the row where coverage may change
  std::vector<SDL_FRect> spans;      ///< fully covered runs; FillRects' rectangles
  std::array<std::vector<SDL_FRect>, kEdgeLevels> edges;  ///< edge pixels by coverage
};

// Rectangles that do not meet give a zero width or height, never a negative one: x ranges 0 to 10
// and 20 to 30 give x 20, width 0.
Rect Rect::Intersect(const Rect& other) const {
  const float x0 = std::max(x, other.x), y0 = std::max(y, other.y);
  const float x1 = std::min(x + w, other.x + other.w), y1 = std::min(y + h, other.y + other.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Painter::Painter(std::shared_ptr<RenderDevice> device) : device_(std::move(device)), batch_(std::make_unique<Batch>()) {}

Painter::~Painter() = default;

// Follows the bound target, so inside DrawInto the default clip is the picture's size and not the
// screen's.
Vec2 Painter::targetSize() const {
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(device_->renderer)) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Lifts the clip so that the whole target is cleared, then puts the current one back. The colour
// is written as it is, alpha included.
void Painter::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderSetClipRect(device_->renderer, nullptr);
  SDL_RenderClear(device_->renderer);
  ApplyClip();
}

// Fills contours under the non-zero rule: overlapping contours turned the same way unite, and an
// opposite one inside another cuts a hole. `contourEnds` holds running ends into `points`, so 3, 6
// means points 0 to 2 and 3 to 5; an empty list means one contour. Each pixel gets its colour
// once, so a translucent shape does not darken where its contours overlap.
void Painter::FillContours(std::span<const Vec2> points, std::span<const int> contourEnds, Color color) {
  Batch& b = *batch_;
  const SDL_Color c = ToSdl(color);
  if (points.size() < 3 || c.a == 0 || clippedAway()) return;

  // Edges of every contour, top end first, sorted by their top.
  b.edgeList.clear();
  int start = 0;
  const int single[] = {static_cast<int>(points.size())};
  for (const int endIndex : contourEnds.empty() ? std::span<const int>(single) : contourEnds) {
    const int end = std::min(endIndex, static_cast<int>(points.size()));
    for (int i = start; i < end; ++i) {
      // The last point of a contour joins back to its first, so callers need not repeat it.
      const Vec2 a = points[i], e = points[i + 1 < end ? i + 1 : start];
      if (a.y == e.y) continue;  // level edges cross no row
      if (a.y < e.y) {
        b.edgeList.push_back({a, e, 1});
      } else {
        b.edgeList.push_back({e, a, -1});
      }
    }
    start = end;
  }
  if (b.edgeList.empty()) return;
  std::sort(b.edgeList.begin(), b.edgeList.end(), [](const Edge& l, const Edge& r) { return l.top.y < r.top.y; });
  // The order by top says nothing about which edge reaches lowest, so all of them are looked at.
  float bottom = b.edgeList.front().bottom.y;
  for (const Edge& e : b.edgeList) bottom = std::max(bottom, e.bottom.y);

  // Coverage row by row (non-zero winding): four sub-rows a pixel, each crossing exact in x.
  // Fully covered runs become rectangles, since SDL's software renderer fills those directly
  // where its triangles cost their whole bounding box; edge pixels go out in a few batches by
  // coverage.
  constexpr int kSubRows = 4;
  constexpr float kSubWeight = 1.0f / kSubRows;
  const Rect limit = clip();
  const float left = std::floor(limit.x), right = std::ceil(limit.x + limit.w);
  // Rows outside the clip are never walked. The last row is inclusive: a bottom at 7.2 rounds up
  // to 8 and gives row 7.
  const int firstRow = std::max(static_cast<int>(std::floor(b.edgeList.front().top.y)), static_cast<int>(std::floor(limit.y)));
  const int lastRow = std::min(static_cast<int>(std::ceil(bottom)), static_cast<int>(std::ceil(limit.y + limit.h))) - 1;
  b.spans.clear();
  for (auto& level : b.edges) level.clear();
  b.active.clear();
  std::size_t nextEdge = 0;

  for (int row = firstRow; row <= lastRow; ++row) {
    // An edge becomes active once its top is above the row's bottom and is dropped when it ends at
    // or above the row's top. Edges that start above the first visible row all enter on the first
    // pass.
    const float rowTop = static_cast<float>(row), rowBottom = rowTop + 1.0f;
    while (nextEdge < b.edgeList.size() && b.edgeList[nextEdge].top.y < rowBottom) b.active.push_back(&b.edgeList[nextEdge++]);
    std::erase_if(b.active, [rowTop](const Edge* e) { return e->bottom.y <= rowTop; });
    b.pairs.clear();
    float rowMin = right, rowMax = left;
    for (int sub = 0; sub < kSubRows; ++sub) {
      // Samples lie in the middle of each quarter: row 10 is crossed at 10.125, 10.375, 10.625 and
      // 10.875.
      const float y = rowTop + (static_cast<float>(sub) + 0.5f) * kSubWeight;
      b.crossings.clear();
      for (const Edge* e : b.active) {
        // The top counts and the bottom does not, so a corner where one edge hands over to the
        // next is crossed once, not twice.
        if (e->top.y <= y && y < e->bottom.y) {
          // The division is by a positive height, since level edges were left out above.
          b.crossings.emplace_back(e->top.x + (y - e->top.y) * (e->bottom.x - e->top.x) / (e->bottom.y - e->top.y), e->winding);
        }
      }
      std::sort(b.crossings.begin(), b.crossings.end());
      int winding = 0;
      for (std::size_t k = 0; k < b.crossings.size(); ++k) {
        const int before = winding;
        winding += b.crossings[k].second;
        if (before != 0 || winding == 0 || k + 1 == b.crossings.size()) continue;
        // Inside from here to where the winding returns to zero.
        std::size_t j = k + 1;
        // Overlaps are swallowed here: crossings at 2, 4, 6 and 9 with windings +1, +1, -1, -1
        // make the single stretch 2 to 9.
        for (int w = winding; j < b.crossings.size(); ++j) {
          w += b.crossings[j].second;
          if (w == 0) break;
        }
        // A winding that does not return to zero has no right-hand end, so the rest of this
        // sub-row is dropped.
        if (j == b.crossings.size()) break;
        // Clamping to the clip keeps the row's lists no wider than the clip needs; a stretch
        // wholly outside collapses to zero width and is skipped.
        const float x0 = std::clamp(b.crossings[k].first, left, right), x1 = std::clamp(b.crossings[j].first, left, right);
        if (x1 > x0) {
          b.pairs.emplace_back(x0, x1);
          rowMin = std::min(rowMin, x0);
          rowMax = std::max(rowMax, x1);
        }
        // Goes on after the closing crossing, outside the shape again.
        winding = 0;
        k = j;
      }
    }
    if (b.pairs.empty()) continue;
    const int origin = static_cast<int>(std::floor(rowMin));
    // The extra pixel is for an end exactly on a pixel boundary: for 2.0 to 9.0 the origin is 2
    // and the end falls in index 7, which needs a width of 8.
    const int width = static_cast<int>(std::ceil(rowMax)) - origin + 1;
    b.cover.assign(static_cast<std::size_t>(width) + 1, 0.0f);
    b.run.assign(static_cast<std::size_t>(width) + 1, 0.0f);
    // Splits each stretch into two partial end pixels and a run of whole ones. With origin 2, the
    // stretch 2.25 to 5.5 adds 0.75 of a sub-row to index 0 and 0.5 to index 3, while `run` rises
    // at 1 and falls at 3, so indices 1 and 2 are full.
    for (const auto& [x0, x1] : b.pairs) {
      const int i0 = static_cast<int>(std::floor(x0)) - origin, i1 = static_cast<int>(std::floor(x1)) - origin;
      // Both ends in one pixel: only the width between them counts, and there is no run.
      if (i0 == i1) {
        b.cover[i0] += (x1 - x0) * kSubWeight;
        continue;
      }
      b.cover[i0] += (static_cast<float>(i0 + origin + 1) - x0) * kSubWeight;
      b.cover[i1] += (x1 - static_cast<float>(i1 + origin)) * kSubWeight;
      b.run[i0 + 1] += kSubWeight;  // whole pixels between the ends
      b.run[i1] -= kSubWeight;
    }
    // Coverage changes only at the stretch ends: walk those, emitting the steady stretches between.
    b.events.clear();
    for (const auto& [x0, x1] : b.pairs) {
      const int i0 = static_cast<int>(std::floor(x0)) - origin, i1 = static_cast<int>(std::floor(x1)) - origin;
      // Coverage can change at an end pixel and again just after it, so both are noted.
      b.events.insert(b.events.end(), {i0, i0 + 1, i1, i1 + 1});
    }
    std::sort(b.events.begin(), b.events.end());
    b.events.erase(std::unique(b.events.begin(), b.events.end()), b.events.end());
    int runStart = -1, runEnd = -1;
    // Takes stretches from left to right without gaps. Full ones are joined into one open run,
    // which is sent as a single rectangle once a stretch with less coverage arrives.
    auto stretch = [&](int from, int to, float coverage) {
      if (to <= from) return;
      // The margin lets sums of quarters and fractions that rounding left just under 1 still count
      // as full.
      if (coverage > 0.999f) {
        if (runStart < 0) runStart = from;
        runEnd = to;
        return;
      }
      if (runStart >= 0) {
        b.spans.push_back({static_cast<float>(origin + runStart), rowTop, static_cast<float>(runEnd - runStart), 1.0f});
        runStart = -1;
      }
      // Coverage up to 1/32 is dropped; the rest falls into sixteen levels, so 0.5 goes to level
      // 8.
      if (coverage > 0.5f / kEdgeLevels) {
        const int level = std::min(kEdgeLevels - 1, static_cast<int>(coverage * kEdgeLevels));
        b.edges[level].push_back({static_cast<float>(origin + from), rowTop, static_cast<float>(to - from), 1.0f});
      }
    };
    float inRun = 0.0f;
    for (std::size_t k = 0; k < b.events.size(); ++k) {
      const int i = b.events[k];
      if (i >= width) break;
      // Summing the differences gives the whole-pixel coverage at this pixel; it must be added
      // before the stretch below uses it.
      inRun += b.run[i];
      stretch(i, i + 1, b.cover[i] + inRun);
      // Up to the next event no stretch begins or ends, so `inRun` alone holds there.
      const int next = k + 1 < b.events.size() ? std::min(b.events[k + 1], width) : width;
      stretch(i + 1, next, inRun);
    }
    stretch(width, width + 1, 0.0f);  // closes an open run
  }

  // An opaque colour replaces what is under the full runs, which gives the same result as blending
  // without its cost. The partly covered pixels still have to blend, so the mode changes before
  // them.
  SDL_SetRenderDrawBlendMode(device_->renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
  if (!b.spans.empty()) SDL_RenderFillRectsF(device_->renderer, b.spans.data(), static_cast<int>(b.spans.size()));
  SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_BLEND);
  for (int level = 0; level < kEdgeLevels; ++level) {
    const auto& rects = b.edges[level];
    if (rects.empty()) continue;
    // The middle of a level stands for its whole range: level 8 is drawn at 8.5/16, about 0.53,
    // which makes alpha 135 for an opaque colour.
    const float coverage = (static_cast<float>(level) + 0.5f) / kEdgeLevels;
    SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * coverage)));
    SDL_RenderFillRectsF(device_->renderer, rects.data(), static_cast<int>(rects.size()));
  }
}

// Testing the width is enough, because PushClip sets both sides to zero when either is.
bool Painter::clippedAway() const { return !clips_.empty() && clips_.back().w <= 0.0f; }

void Painter::FillPolygon(std::span<const Vec2> points, Color color) { FillContours(points, {}, color); }

void Painter::FillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0.0f) return;
  std::vector<Vec2> pts = ArcPoints(center, radius, 0.0f, 2.0f * kPi);
  pts.pop_back();  // the closing point repeats the first
  FillPolygon(pts, color);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color) {
  if (rect.w <= 0.0f || rect.h <= 0.0f) return;
  const std::vector<Vec2> pts = RoundedRectPoints(rect, radius);
  FillPolygon(pts, color);
}

// Rectangles go out at their fractional positions, borrowing the `spans` list. Unlike contours
// they are not united, so translucent ones that overlap blend twice there.
void Painter::FillRects(std::span<const Rect> rects, Color color) {
  const SDL_Color c = ToSdl(color);
  if (rects.empty() || c.a == 0 || clippedAway()) return;
  std::vector<SDL_FRect>& sdlRects = batch_->spans;
  sdlRects.clear();
  for (const Rect& r : rects) sdlRects.push_back({r.x, r.y, r.w, r.h});
  SDL_SetRenderDrawBlendMode(device_->renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectsF(device_->renderer, sdlRects.data(), static_cast<int>(sdlRects.size()));
}

// Without indices the vertices are taken three at a time, and a remainder of one or two is
// ignored. A triangle with an index outside the vertices is left out by itself; the others are
// still drawn.
void Painter::FillTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                            Blend blend) {
  if (clippedAway()) return;
  SDL_Texture* sdlTexture = texture ? texture->Upload(device_) : nullptr;
  // A texture that cannot be uploaded draws nothing, instead of falling back to plain coloured
  // triangles.
  if (texture && !sdlTexture) return;
  Batch& b = *batch_;
  b.vertices.clear();
  b.indices.clear();
  for (const Vertex& v : vertices) b.vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  // SDL's software rasterizer can fill the whole bounding box of a triangle with no area, so
  // those (a line tapering to nothing ends in some) are left out.
  const int count = static_cast<int>(vertices.size());
  auto add = [&](int i0, int i1, int i2) {
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) return;
    const Vec2 p0 = vertices[i0].position, p1 = vertices[i1].position, p2 = vertices[i2].position;
    // Twice the signed area; its sign depends on the turn, so the test below takes the absolute
    // value and keeps triangles of either turn.
    const float area2 = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (std::abs(area2) > 1e-3f) b.indices.insert(b.indices.end(), {i0, i1, i2});
  };
  if (indices.empty()) {
    for (int i = 0; i + 2 < count; i += 3) add(i, i + 1, i + 2);
  } else {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) add(indices[i], indices[i + 1], indices[i + 2]);
  }
  if (b.indices.empty()) return;
  // Opaque triangles are written without blending: SDL's software renderer blends each
  // triangle through a temporary surface, many times slower than a direct write.
  const bool opaque = !texture && std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a >= 1.0f; });
  const SDL_BlendMode mode = blend == Blend::Replace || opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(device_->renderer, mode);
  const bool replacing = sdlTexture && blend == Blend::Replace;  // textures blend by their own mode
  if (replacing) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(device_->renderer, sdlTexture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                     b.indices.data(), static_cast<int>(b.indices.size()));
  // The mode stays with the texture, so it is set back for the draws that expect blending.
  if (replacing) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
}

// Builds the outline of the stroke and fills it as a shape. Repeated points go first, since a
// segment without length has no normal to offset along. An open stroke runs along one side and
// back along the other as one contour with flat ends; a closed one becomes two contours in
// opposite directions, which leaves the ring between them.
void Painter::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  Batch& b = *batch_;
  b.outline.clear();
  for (const Vec2 p : points) {
    if (b.outline.empty() || glm::distance(b.outline.back(), p) > 1e-4f) b.outline.push_back(p);
  }
  if (closed) {
    while (b.outline.size() > 1 && glm::distance(b.outline.front(), b.outline.back()) <= 1e-4f) b.outline.pop_back();
  }
  const std::vector<Vec2>& pts = b.outline;
  const std::size_t n = pts.size();
  if (width <= 0.0f || n < 2 || (closed && n < 3)) return;

  // One filled outline for the whole stroke (two contours when closed), offset by half the width
  // along mitred normals, so it costs only its area and blends once even when translucent.
  const float half = width * 0.5f;
  auto offset = [&](std::size_t i) {
    const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    // A closed stroke wraps round to its neighbours; the end of an open one has a single segment
    // and takes that segment's normal.
    const Vec2 n1 = hasPrev ? RightNormal(pts[(i + n - 1) % n], pts[i]) : RightNormal(pts[i], pts[i + 1]);
    const Vec2 n2 = hasNext ? RightNormal(pts[i], pts[(i + 1) % n]) : n1;
    Vec2 m = n1 + n2;
    const float len = glm::length(m);
    // When the line doubles straight back the two normals cancel, and the first one is used
    // instead of dividing by zero.
    m = len > 1e-6f ? m / len : n1;
    // At a right-angled corner the dot product is about 0.71, so the offset grows to 1.41 times
    // the half width and both sides stay parallel to their segments.
    return m * (half / std::max(glm::dot(m, n1), 0.5f));  // mitre, limited to twice the half width
  };
  b.stroke.clear();
  b.strokeEnds.clear();
  for (std::size_t i = 0; i < n; ++i) b.stroke.push_back(pts[i] + offset(i));
  if (closed) b.strokeEnds.push_back(static_cast<int>(b.stroke.size()));
  // Walking back reverses the direction, which the hole of a closed stroke depends on. Three open
  // points give one contour ending at 6; three closed ones give ends 3 and 6.
  for (std::size_t i = n; i-- > 0;) b.stroke.push_back(pts[i] - offset(i));
  b.strokeEnds.push_back(static_cast<int>(b.stroke.size()));
  FillContours(b.stroke, b.strokeEnds, color);
}

// The width is centred on the radius: radius 10 and width 4 cover 8 to 12.
void Painter::StrokeCircle(Vec2 center, float radius, float width, Color color) {
  if (radius <= 0.0f) return;
  std::vector<Vec2> pts = ArcPoints(center, radius, 0.0f, 2.0f * kPi);
  pts.pop_back();
  StrokePolyline(pts, width, color, true);
}

void Painter::StrokeRoundedRect(const Rect& rect, float radius, float width, Color color) {
  const std::vector<Vec2> pts = RoundedRectPoints(rect, radius);
  StrokePolyline(pts, width, color, true);
}

// The pivot is a fraction of the destination's size: for 100 by 50 pixels, (0.5, 0.5) turns the
// picture about the point (50, 25) from its top-left corner.
void Painter::DrawTexture(const Texture& texture, const Rect& dest, float rotationDegrees, Vec2 pivot, Color tint) {
  if (dest.w <= 0.0f || dest.h <= 0.0f || clippedAway()) return;
  SDL_Texture* sdlTexture = texture.Upload(device_);
  if (!sdlTexture) return;
  const SDL_Color c = ToSdl(tint);
  // Colour and alpha factors stay on the SDL texture after a draw, so they are set anew each time.
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  const SDL_FPoint center{pivot.x * dest.w, pivot.y * dest.h};
  SDL_RenderCopyExF(device_->renderer, sdlTexture, nullptr, &dst, rotationDegrees, &center, SDL_FLIP_NONE);
}

// The source is widened to whole pixels, while the destination keeps its fractions and may scale
// the region.
void Painter::DrawTextureRegion(const Texture& texture, const Rect& source, const Rect& dest, Color tint) {
  if (dest.w <= 0.0f || dest.h <= 0.0f || clippedAway()) return;
  SDL_Texture* sdlTexture = texture.Upload(device_);
  if (!sdlTexture) return;
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  const SDL_Rect src = ToSdlRect(source);
  const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  SDL_RenderCopyF(device_->renderer, sdlTexture, &src, &dst);
}

// Copies without scaling, since the destination takes the size of the rounded source. Opacity is
// applied through the alpha factor, and the picture's own colours are left as they are.
void Painter::DrawRenderTexture(RenderTexture& picture, const Rect& source, int left, int top, float opacity,
                                Blend blend) {
  if (clippedAway()) return;
  SDL_Texture* sdlTexture = picture.Target(device_);
  if (!sdlTexture) return;
  SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
  SDL_SetTextureAlphaMod(sdlTexture, Rgba8::From(Color{1, 1, 1, opacity}).a);
  const SDL_Rect src = ToSdlRect(source);
  const SDL_Rect dst{left, top, src.w, src.h};
  if (blend == Blend::Replace) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(device_->renderer, sdlTexture, &src, &dst);
  if (blend == Blend::Replace) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
}

// Runs `draw` with the picture as the target, then restores the previous target and clips, so
// calls can be nested. Returns false without running `draw` when the picture has no target.
bool Painter::DrawInto(RenderTexture& picture, const std::function<void()>& draw) {
  SDL_Texture* target = picture.Target(device_);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(device_->renderer);
  // The clips are in the outer target's pixels and mean nothing in the picture, so `draw` starts
  // with an empty stack.
  std::vector<Rect> clips = std::exchange(clips_, {});
  SDL_SetRenderTarget(device_->renderer, target);
  ApplyClip();
  draw();
  // The target goes back first, because the clip set afterwards has to apply to it and not to the
  // picture.
  SDL_SetRenderTarget(device_->renderer, previous);
  clips_ = std::move(clips);
  ApplyClip();
  return true;
}

// Overwrites the pixels, alpha included, even with a transparent colour. Unlike Clear it respects
// the current clip.
void Painter::ClearRect(const Rect& rect, Color color) {
  if (clippedAway()) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
  const SDL_Rect r = ToSdlRect(rect);
  SDL_RenderFillRect(device_->renderer, &r);
}

void Painter::PushClip(const Rect& rect) {
  // A nested clip can only narrow the one around it.
  clips_.push_back(clips_.empty() ? rect : rect.Intersect(clips_.back()));
  // A clip without height loses its width too, which is what clippedAway and ApplyClip test.
  if (clips_.back().w <= 0.0f || clips_.back().h <= 0.0f) clips_.back() = {clips_.back().x, clips_.back().y, 0, 0};
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

Rect Painter::clip() const {
  if (!clips_.empty()) return clips_.back();
  const Vec2 size = targetSize();
  return {0.0f, 0.0f, size.x, size.y};
}

// Gives direct access to the screen's pixels, limited to the current clip. There is none when the
// screen is not in memory, when drawing goes to a picture, or when the clip leaves no pixel.
std::optional<ScreenPixels> Painter::WritableScreen() {
  SDL_Surface* screen = device_->screenInMemory;
  if (!screen || SDL_GetRenderTarget(device_->renderer) || clippedAway()) return std::nullopt;
  SDL_RenderFlush(device_->renderer);  // what SDL still holds back lands first
  const SDL_Rect limit = ToSdlRect(clip());
  // The pitch is in bytes and the pixels are 32-bit words, hence the division by 4. The bounds are
  // cut to the surface, as a clip may reach beyond it.
  ScreenPixels pixels{static_cast<std::uint32_t*>(screen->pixels), static_cast<std::size_t>(screen->pitch) / 4,
                      std::max(limit.x, 0), std::max(limit.y, 0), std::min(limit.x + limit.w, screen->w),
                      std::min(limit.y + limit.h, screen->h)};
  if (pixels.left >= pixels.right || pixels.top >= pixels.bottom) return std::nullopt;
  return pixels;
}

void Painter::ApplyClip() {
  if (clips_.empty() || clips_.back().w <= 0.0f) {
    // An empty clip is honoured by skipping draws, since SDL reads a zero-size clip as none.
    SDL_RenderSetClipRect(device_->renderer, nullptr);
    return;
  }
  const SDL_Rect r = ToSdlRect(clips_.back());
  SDL_RenderSetClipRect(device_->renderer, &r);
}

void Painter::ResetTarget() {
  clips_.clear();
  ApplyClip();
}

// Points along an arc, angles in radians from the right and counter-clockwise on screen. Both ends
// are included, so a full circle repeats its first point and callers drop the last.
std::vector<Vec2> Painter::ArcPoints(Vec2 center, float radius, float from, float sweep) {
  // Steps small enough that the chord strays at most a quarter pixel from the arc.
  const float r = std::max(radius, 0.5f);
  // A chord over angle s strays r(1 - cos(s/2)) from the arc; solving for a quarter pixel gives
  // this step. Radius 100 gives about 0.141, so 45 steps for a circle and 12 for a quarter of it.
  const float step = 2.0f * std::acos(std::max(1.0f - 0.25f / r, -1.0f));
  const int fullCircleSteps = std::clamp(static_cast<int>(std::ceil(2.0f * kPi / step)), 12, 256);
  const int steps = std::max(2, static_cast<int>(std::ceil(fullCircleSteps * std::abs(sweep) / (2.0f * kPi))));
  std::vector<Vec2> pts;
  pts.reserve(static_cast<std::size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const float a = from + sweep * static_cast<float>(i) / static_cast<float>(steps);
    pts.emplace_back(center.x + radius * std::cos(a), center.y - radius * std::sin(a));  // y down
  }
  return pts;
}

// Goes counter-clockwise on screen from the top-right corner; the straight sides are simply the
// edges between one arc's end and the next one's start.
std::vector<Vec2> Painter::RoundedRectPoints(const Rect& rect, float radius) {
  // The radius is at most half the shorter side, so opposite arcs cannot cross: a 100 by 20
  // rectangle with radius 15 gets 10.
  const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  if (r <= 0.0f) {
    return {{rect.x + rect.w, rect.y}, {rect.x, rect.y}, {rect.x, rect.y + rect.h}, {rect.x + rect.w, rect.y + rect.h}};
  }
  const Vec2 centers[4] = {{rect.x + rect.w - r, rect.y + r},
                           {rect.x + r, rect.y + r},
                           {rect.x + r, rect.y + rect.h - r},
                           {rect.x + rect.w - r, rect.y + rect.h - r}};
  std::vector<Vec2> pts;
  for (int corner = 0; corner < 4; ++corner) {
    // Each corner's arc starts at the angle where the previous one ended: 0, 90, 180 and 270
    // degrees, matching the order of `centers`.
    const std::vector<Vec2> arc = ArcPoints(centers[corner], r, corner * kPi * 0.5f, kPi * 0.5f);
    pts.insert(pts.end(), arc.begin(), arc.end());
  }
  return pts;
}

}  // namespace engine
