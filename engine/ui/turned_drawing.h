#pragma once
// Drawing a turned UI graphic: its shapes are laid out in the element's unturned rectangle (painter
// pixels), cut to the part a fill shows, then carried through the turn onto the target as
// polygons and textured triangles (the painter's rectangles and clips know no rotation).

#include <optional>
#include <vector>

#include "engine/render/affine.h"
#include "engine/render/painter.h"

namespace engine {

class Texture;

/// The part of the convex polygon `corners` inside `rect`, with texture coordinates blended
/// along the cut edges (a graphic's corners share one colour); empty when none of it is inside.
std::vector<Vertex> CutToRect(std::vector<Vertex> corners, const Rect& rect);
/// Fills `contours` as one shape by winding (holes wind the other way), each cut to `shown`
/// when given, through `turn`.
void FillTurned(Painter& painter, const Affine2& turn, const std::vector<std::vector<Vec2>>& contours,
                const std::optional<Rect>& shown, Color color);
/// Draws `texture` stretched over `dest`, cut to `shown` when given, through `turn`, multiplied by `tint`.
void DrawTurnedTexture(Painter& painter, const Affine2& turn, const Texture& texture, const Rect& dest,
                       const std::optional<Rect>& shown, Color tint);
/// What an outline `width` wide centred on the rounded rectangle's edge covers: its outer
/// contour and, when the rectangle is big enough to keep a hole, the inner one wound the other way.
std::vector<std::vector<Vec2>> OutlineRing(const Rect& rect, float radius, float width);

}  // namespace engine
