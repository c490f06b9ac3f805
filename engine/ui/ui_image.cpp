#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/ui/turned_drawing.h"
#include "engine/ui/ui_turn.h"

namespace engine {
namespace {

/// Where the ray from the rectangle's centre at `angle` (radians, clockwise from straight up on
/// screen) leaves the rectangle.
Vec2 EdgePoint(const Rect& rect, float angle) {
  const Vec2 center = rect.center();
  const Vec2 direction(std::sin(angle), -std::cos(angle));  // y grows downwards in the painter
  const float halfW = rect.w * 0.5f, halfH = rect.h * 0.5f;
  float reach = std::numeric_limits<float>::max();
  if (std::abs(direction.x) > 1e-6f) reach = std::min(reach, halfW / std::abs(direction.x));
  if (std::abs(direction.y) > 1e-6f) reach = std::min(reach, halfH / std::abs(direction.y));
  return center + direction * reach;
}

}  // namespace

Rect UiImage::PictureRect(const Rect& rect) const {
  if (!preserveAspect || !sprite || sprite->width() == 0 || sprite->height() == 0 || rect.w <= 0 || rect.h <= 0) return rect;
  const float pictureAspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
  Rect fitted = rect;
  if (rect.w / rect.h > pictureAspect) {
    fitted.w = rect.h * pictureAspect;
    fitted.x += (rect.w - fitted.w) * 0.5f;
  } else {
    fitted.h = rect.w / pictureAspect;
    fitted.y += (rect.h - fitted.h) * 0.5f;
  }
  return fitted;
}

void UiImage::Draw(const UiDrawContext& context) {
  const Color fill = Multiply(color, context.tint);
  const Rect rect = PictureRect(context.rect);
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fillMethod != FillMethod::Whole && amount <= 0.0f) return;
  Painter& painter = context.painter;

  if (fillMethod == FillMethod::Radial360 && amount < 1.0f) {
    DrawRadial(context, rect, fill);
    return;
  }
  // Linear fills cut the whole look (corners, outline, picture) to the part shown, so a rounded
  // bar keeps its rounded end while it grows.
  std::optional<Rect> shown;
  if (fillMethod == FillMethod::Horizontal) {
    shown = rect;
    shown->w = rect.w * amount;
    if (fillFromEnd) shown->x = rect.x + rect.w - shown->w;
  } else if (fillMethod == FillMethod::Vertical) {
    shown = rect;
    shown->h = rect.h * amount;
    if (!fillFromEnd) shown->y = rect.y + rect.h - shown->h;  // from the bottom edge on screen
  }
  const float radius = cornerRadius * context.pixelsPerUnit;
  const bool outlined = outlineWidth > 0.0f && outlineColor.a > 0.0f;
  if (!IsUnturned(context.turn)) {
    if (sprite) {
      DrawTurnedTexture(painter, context.turn, *sprite, rect, shown, fill);
    } else {
      FillTurned(painter, context.turn, {Painter::RoundedRectPoints(rect, radius)}, shown, fill);
    }
    if (outlined) {
      FillTurned(painter, context.turn, OutlineRing(rect, radius, outlineWidth * context.pixelsPerUnit), shown,
                 Multiply(outlineColor, context.tint));
    }
    return;
  }
  const float outlinePixels = outlined ? outlineWidth * context.pixelsPerUnit : 0.0f;
  const Color outline = Multiply(outlineColor, context.tint);
  if (shown) painter.PushClip(*shown);
  if (sprite) {
    painter.DrawTexture(*sprite, rect, 0.0f, {0.5f, 0.5f}, fill);
    if (outlined) painter.StrokeRoundedRect(rect, radius, outlinePixels, outline);
  } else {
    DrawPanel(painter, rect, radius, fill, outlinePixels, outline);
  }
  if (shown) painter.PopClip();
}

void UiImage::DrawPanel(Painter& painter, const Rect& rect, float radius, Color fill, float outlinePixels, Color outline) {
  if (rect.w <= 0.0f || rect.h <= 0.0f) return;
  const auto paint = [&](Painter& target, const Affine2& map, Blend) {
    const Rect at{map.origin.x, map.origin.y, rect.w, rect.h};
    target.FillRoundedRect(at, radius, fill);
    if (outlinePixels > 0.0f) target.StrokeRoundedRect(at, radius, outlinePixels, outline);
  };
  // The panel's unit square onto its rectangle: the look is its size, corners and colours.
  Affine2 toTarget;
  toTarget.xAxis = {rect.w, 0.0f};
  toTarget.yAxis = {0.0f, rect.h};
  toTarget.origin = {rect.x, rect.y};
  const SpriteRasters::Look look{toTarget.xAxis, toTarget.yAxis, fill, outlinePixels, outline, radius};
  if (!panels_.Draw(painter, look, toTarget, {0.0f, 0.0f}, {1.0f, 1.0f}, paint)) paint(painter, toTarget, Blend::Over);
}

void UiImage::DrawRadial(const UiDrawContext& context, const Rect& rect, const Color& fill) {
  // A fan from the centre through the rectangle's edge, with a point at every corner the sweep
  // passes so the pie fills the corners of a square picture too.
  if (rect.w <= 0.0f || rect.h <= 0.0f) return;
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  const float sweep = kTurn * std::clamp(fillAmount, 0.0f, 1.0f) * (fillFromEnd ? -1.0f : 1.0f);
  std::vector<float> angles = {0.0f};
  const float cornerAngle = std::atan2(rect.w, rect.h);  // angle of the top-right corner
  for (float corner : {cornerAngle, kTurn * 0.5f - cornerAngle, kTurn * 0.5f + cornerAngle, kTurn - cornerAngle}) {
    const float along = fillFromEnd ? corner - kTurn : corner;
    if (std::abs(along) < std::abs(sweep)) angles.push_back(along);
  }
  if (fillFromEnd) std::sort(angles.begin(), angles.end(), std::greater<>());
  angles.push_back(sweep);

  const Vec2 center = rect.center();
  auto vertexAt = [&](Vec2 p) {
    const Vec2 uv((p.x - rect.x) / rect.w, (p.y - rect.y) / rect.h);
    return Vertex{context.turn.Apply(p), fill, uv};
  };
  std::vector<Vertex> triangles;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    triangles.push_back(vertexAt(center));
    triangles.push_back(vertexAt(EdgePoint(rect, angles[i])));
    triangles.push_back(vertexAt(EdgePoint(rect, angles[i + 1])));
  }
  context.painter.FillTriangles(triangles, {}, sprite.get());
}

}  // namespace engine
