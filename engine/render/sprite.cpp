/*
 * Builds shape or picture data behind a shared pointer and draws it through an affine map. The
 * factories fix the kind and local bounds up front. Drawing first offers the look to the rasters
 * kept in that shared data, so copies of a sprite reuse the same pictures, and paints directly
 * when they decline. Vector shapes go through an outline tessellated for the drawn scale, pictures
 * through a textured quad.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {

Sprite Sprite::Polygon(std::vector<Vec2> points) {
  auto data = std::make_shared<Data>();
  data->kind = Kind::Polygon;
  // Without points the bounds stay zero, as front() needs at least one.
  if (!points.empty()) {
    data->boundsMin = data->boundsMax = points.front();
    for (const Vec2 p : points) {
      data->boundsMin = glm::min(data->boundsMin, p);
      data->boundsMax = glm::max(data->boundsMax, p);
    }
  }
  data->points = std::move(points);
  return Sprite(std::move(data));
}

Sprite Sprite::Circle(float radius) {
  auto data = std::make_shared<Data>();
  data->kind = Kind::Circle;
  data->radius = std::max(radius, 0.0f);
  data->boundsMin = Vec2(-data->radius);
  data->boundsMax = Vec2(data->radius);
  return Sprite(std::move(data));
}

Sprite Sprite::RoundedRect(Vec2 size, float cornerRadius) {
  auto data = std::make_shared<Data>();
  data->kind = Kind::RoundedRect;
  data->size = glm::max(size, Vec2(0.0f));
  // The radius stops at half the shorter side: a 4 by 2 rectangle asked for radius 3 gets 1.
  // Clamping the size to zero first keeps the upper limit from falling below the lower, which
  // std::clamp requires.
  data->radius = std::clamp(cornerRadius, 0.0f, std::min(data->size.x, data->size.y) * 0.5f);
  data->boundsMin = -data->size * 0.5f;
  data->boundsMax = data->size * 0.5f;
  return Sprite(std::move(data));
}

Sprite Sprite::FromImage(Image image, float pixelsPerUnit, Vec2 pivot) {
  return FromTexture(std::make_shared<Texture>(std::move(image)), pixelsPerUnit, pivot);
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
  auto data = std::make_shared<Data>();
  data->kind = Kind::Picture;
  // A 200 by 100 texture at 100 pixels per unit measures 2 by 1, and a centred pivot puts its
  // bounds at (-1, -0.5) to (1, 0.5). The floor on pixelsPerUnit avoids dividing by zero.
  const Vec2 size = texture ? Vec2(texture->width(), texture->height()) / std::max(pixelsPerUnit, 1e-6f) : Vec2(0.0f);
  data->boundsMin = -pivot * size;
  data->boundsMax = data->boundsMin + size;
  data->texture = std::move(texture);
  return Sprite(std::move(data));
}

const std::shared_ptr<Texture>& Sprite::texture() const {
  // Static, so that the reference returned for an empty sprite stays valid.
  static const std::shared_ptr<Texture> none;
  return data_ ? data_->texture : none;
}

std::vector<Vec2> Sprite::Outline(float pixelsPerUnit) const {
  if (!data_) return {};
  const float ppu = std::max(pixelsPerUnit, 1e-6f);
  switch (data_->kind) {
    case Kind::Polygon:
      return data_->points;
    case Kind::Circle: {
      // Tessellate in target pixels so the detail suits the drawn size, then scale back.
      std::vector<Vec2> pts = Painter::ArcPoints({0, 0}, data_->radius * ppu, 0.0f, 2.0f * kPi);
      pts.pop_back();
      for (Vec2& p : pts) p = Vec2(p.x, -p.y) / ppu;
      return pts;
    }
    case Kind::RoundedRect: {
      const Vec2 half = data_->size * 0.5f * ppu;
      std::vector<Vec2> pts = Painter::RoundedRectPoints({-half.x, -half.y, half.x * 2, half.y * 2}, data_->radius * ppu);
      for (Vec2& p : pts) p = Vec2(p.x, -p.y) / ppu;
      return pts;
    }
    case Kind::Picture:
    case Kind::None:
      break;
  }
  return {};
}

void Sprite::Draw(Painter& painter, const Affine2& toTarget, Color tint, float outlineWidth, Color outlineColor) const {
  if (!data_ || (data_->kind == Kind::Picture && !data_->texture)) return;
  const auto paint = [&](Painter& target, const Affine2& map, Blend blend) {
    if (data_->kind == Kind::Picture) {
      const Vec2 lo = data_->boundsMin, hi = data_->boundsMax;
      // Image row 0 is the top of the picture: local y up maps to v down.
      const Vertex quad[4] = {{map.Apply({lo.x, hi.y}), tint, {0, 0}},
                              {map.Apply({hi.x, hi.y}), tint, {1, 0}},
                              {map.Apply({hi.x, lo.y}), tint, {1, 1}},
                              {map.Apply({lo.x, lo.y}), tint, {0, 1}}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      target.FillTriangles(quad, indices, data_->texture.get(), blend);
      return;
    }
    // The outline goes over the fill: both blend, the outline's edge colour being the picture's.
    std::vector<Vec2> pts = Outline(map.MeanScale());
    for (Vec2& p : pts) p = map.Apply(p);
    target.FillPolygon(pts, tint);
    // The outline fades with the tint: an outline alpha of 0.8 under a tint alpha of 0.5 gives
    // 0.4.
    if (outlineWidth > 0.0f) target.StrokePolyline(pts, outlineWidth, outlineColor.WithAlpha(outlineColor.a * tint.a), true);
  };
  // Pictures ignore the outline, so its settings are zeroed in the look; otherwise changing them
  // would miss a picture already kept.
  const bool outlined = data_->kind != Kind::Picture && outlineWidth > 0.0f;
  const SpriteRasters::Look look{toTarget.xAxis, toTarget.yAxis, tint, outlined ? outlineWidth : 0.0f,
                                 outlined ? outlineColor : Color{}};
  // False the first time a look is seen, for a translucent outlined shape, or when no picture
  // could be made.
  if (!data_->rasters.Draw(painter, look, toTarget, data_->boundsMin, data_->boundsMax, paint)) {
    paint(painter, toTarget, Blend::Over);
  }
}

void Sprite::DrawInRect(Painter& painter, const Rect& rect, Color tint) const {
  const Vec2 size = this->size();
  if (!data_ || size.x <= 0.0f || size.y <= 0.0f) return;
  // Local bounds onto the rectangle; local y up becomes target y down.
  Affine2 map;
  map.xAxis = {rect.w / size.x, 0.0f};
  map.yAxis = {0.0f, -rect.h / size.y};
  // Puts the bottom-left bound on the rectangle's bottom-left corner. For bounds (-1, -0.5) to (1,
  // 0.5) and a rectangle at (10, 20) of 100 by 50, the axes are 50 and -50 and the origin lands at
  // (60, 45), the centre.
  map.origin = Vec2(rect.x, rect.y + rect.h) - map.xAxis * boundsMin().x - map.yAxis * boundsMin().y;
  Draw(painter, map, tint);
}

}  // namespace engine
