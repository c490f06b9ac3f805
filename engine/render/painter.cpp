#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/render/triangulate.h"

namespace engine {
namespace {

constexpr float kRimPixels = 1.0f;  ///< width of the soft edge around filled shapes
constexpr float kPi = 3.14159265358979f;

SDL_Color ToSdl(const Color& c) {
  const Rgba8 p = Rgba8::From(c);
  return {p.r, p.g, p.b, p.a};
}

SDL_Rect ToSdlRect(const Rect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// The outline without repeated neighbours (the last point repeating the first included).
void Dedupe(std::span<const Vec2> in, std::vector<Vec2>& out) {
  out.clear();
  for (const Vec2 p : in) {
    if (out.empty() || glm::distance(out.back(), p) > 1e-4f) out.push_back(p);
  }
  while (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-4f) out.pop_back();
}

Vec2 RightNormal(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  const float len = glm::length(d);
  return len > 0.0f ? Vec2(d.y, -d.x) / len : Vec2(0.0f);
}

}  // namespace

struct Painter::Batch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Vec2> outline;  ///< scratch for the cleaned outline
  std::vector<Vec2> rim;      ///< scratch for the rim's outer points

  int Add(Vec2 p, SDL_Color c, Vec2 uv = {}) {
    vertices.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
    return static_cast<int>(vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

Rect Rect::Intersect(const Rect& other) const {
  const float x0 = std::max(x, other.x), y0 = std::max(y, other.y);
  const float x1 = std::min(x + w, other.x + other.w), y1 = std::min(y + h, other.y + other.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Painter::Painter(std::shared_ptr<RenderDevice> device) : device_(std::move(device)), batch_(std::make_unique<Batch>()) {}

Painter::~Painter() = default;

Vec2 Painter::targetSize() const {
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(device_->renderer)) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Painter::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderSetClipRect(device_->renderer, nullptr);
  SDL_RenderClear(device_->renderer);
  ApplyClip();
}

void Painter::AddFill(std::span<const Vec2> points, Color color) {
  Batch& b = *batch_;
  Dedupe(points, b.outline);
  const std::vector<Vec2>& pts = b.outline;
  const int n = static_cast<int>(pts.size());
  if (n < 3) return;
  const float area = SignedArea2(pts);
  if (std::abs(area) < 1e-6f) return;
  const SDL_Color solid = ToSdl(color);
  SDL_Color clear = solid;
  clear.a = 0;

  const int base = static_cast<int>(b.vertices.size());
  for (const Vec2 p : pts) b.Add(p, solid);
  if (IsConvex(pts)) {
    for (int i = 1; i + 1 < n; ++i) b.Triangle(base, base + i, base + i + 1);
  } else {
    for (const int index : Triangulate(pts)) b.indices.push_back(base + index);
  }

  // The rim: a strip fading from the edge to transparent one pixel outside it.
  const float outward = area > 0.0f ? 1.0f : -1.0f;
  const int rimBase = static_cast<int>(b.vertices.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    const Vec2 n1 = RightNormal(prev, cur) * outward, n2 = RightNormal(cur, next) * outward;
    Vec2 m = n1 + n2;
    const float len = glm::length(m);
    m = len > 1e-6f ? m / len : n1;
    const float scale = 1.0f / std::max(glm::dot(m, n1), 0.5f);  // keeps the rim one pixel wide at corners
    b.Add(cur + m * (kRimPixels * scale), clear);
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    b.Triangle(base + i, base + j, rimBase + j);
    b.Triangle(base + i, rimBase + j, rimBase + i);
  }
}

void Painter::Flush(const Texture* texture) {
  Batch& b = *batch_;
  if (!b.vertices.empty() && !b.indices.empty() && !(clips_.size() && clips_.back().w <= 0.0f)) {
    SDL_Texture* sdlTexture = texture ? texture->Upload(device_) : nullptr;
    if (!texture || sdlTexture) {
      SDL_SetRenderDrawBlendMode(device_->renderer, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(device_->renderer, sdlTexture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                         b.indices.data(), static_cast<int>(b.indices.size()));
    }
  }
  b.vertices.clear();
  b.indices.clear();
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
  AddFill(points, color);
  Flush();
}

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

void Painter::FillTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) {
  Batch& b = *batch_;
  for (const Vertex& v : vertices) b.Add(v.position, ToSdl(v.color), v.uv);
  if (indices.empty()) {
    for (int i = 0; i + 2 < static_cast<int>(vertices.size()); i += 3) b.Triangle(i, i + 1, i + 2);
  } else {
    for (const int index : indices) {
      if (index >= 0 && index < static_cast<int>(vertices.size())) b.indices.push_back(index);
    }
    b.indices.resize(b.indices.size() / 3 * 3);
  }
  Flush(texture);
}

void Painter::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  if (width <= 0.0f || points.empty()) return;
  const float half = width * 0.5f;
  const std::size_t n = points.size();
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    const Vec2 normal = RightNormal(a, b) * half;
    if (normal == Vec2(0.0f)) continue;
    const Vec2 quad[4] = {a + normal, b + normal, b - normal, a - normal};
    AddFill(quad, color);
  }
  // Round joins; an open line keeps flat ends.
  const std::size_t first = closed ? 0 : 1, last = closed ? n : n - 1;
  for (std::size_t i = first; i < last; ++i) {
    std::vector<Vec2> disc = ArcPoints(points[i], half, 0.0f, 2.0f * kPi);
    disc.pop_back();
    AddFill(disc, color);
  }
  Flush();
}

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

void Painter::DrawTexture(const Texture& texture, const Rect& dest, float rotationDegrees, Vec2 pivot, Color tint) {
  if (dest.w <= 0.0f || dest.h <= 0.0f || (clips_.size() && clips_.back().w <= 0.0f)) return;
  SDL_Texture* sdlTexture = texture.Upload(device_);
  if (!sdlTexture) return;
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  const SDL_FPoint center{pivot.x * dest.w, pivot.y * dest.h};
  SDL_RenderCopyExF(device_->renderer, sdlTexture, nullptr, &dst, rotationDegrees, &center, SDL_FLIP_NONE);
}

void Painter::DrawTextureRegion(const Texture& texture, const Rect& source, const Rect& dest, Color tint) {
  if (dest.w <= 0.0f || dest.h <= 0.0f || (clips_.size() && clips_.back().w <= 0.0f)) return;
  SDL_Texture* sdlTexture = texture.Upload(device_);
  if (!sdlTexture) return;
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(sdlTexture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(sdlTexture, c.a);
  const SDL_Rect src = ToSdlRect(source);
  const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  SDL_RenderCopyF(device_->renderer, sdlTexture, &src, &dst);
}

void Painter::PushClip(const Rect& rect) {
  clips_.push_back(clips_.empty() ? rect : rect.Intersect(clips_.back()));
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

std::vector<Vec2> Painter::ArcPoints(Vec2 center, float radius, float from, float sweep) {
  // Steps small enough that the chord strays at most a quarter pixel from the arc.
  const float r = std::max(radius, 0.5f);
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

std::vector<Vec2> Painter::RoundedRectPoints(const Rect& rect, float radius) {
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
    const std::vector<Vec2> arc = ArcPoints(centers[corner], r, corner * kPi * 0.5f, kPi * 0.5f);
    pts.insert(pts.end(), arc.begin(), arc.end());
  }
  return pts;
}

}  // namespace engine
