/*
 * Keeps the points of a wide line and draws them by one of three routes. Each edit of the points
 * lowers firstChanged_, and Draw hands that index to the kept picture and raises it again. A line
 * of one colour and even width is offered to that picture first. When the picture declines, or the
 * line does not qualify, Draw builds a mesh in target pixels and fills it as one shape if its
 * vertices share a colour, or else as separate triangles.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/object/object.h"

namespace engine {

namespace {

/// The gradient's colour when it is the same all along, else nothing.
std::optional<Color> OneColour(const Gradient& gradient) {
  const auto& colours = gradient.colorKeys();
  const auto& alphas = gradient.alphaKeys();
  const auto sameColour = [&](const GradientColorKey& key) {
    return key.color.r == colours.front().color.r && key.color.g == colours.front().color.g &&
           key.color.b == colours.front().color.b;
  };
  const auto sameAlpha = [&](const GradientAlphaKey& key) { return key.alpha == alphas.front().alpha; };
  // Key times are not compared: equal keys give the same colour wherever they sit.
  if (!std::all_of(colours.begin(), colours.end(), sameColour) || !std::all_of(alphas.begin(), alphas.end(), sameAlpha)) {
    return std::nullopt;
  }
  return gradient.Evaluate(0.0f);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  const std::size_t size = static_cast<std::size_t>(std::max(count, 0));
  // Runs before the resize because it reads the old size: growing from 3 to 5 points marks 3,
  // cutting from 5 to 3 marks 0.
  Changed(size < positions_.size() ? 0 : positions_.size());  // a cut end changes the last point's cap
  positions_.resize(size, Vec3(0.0f));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer on " + gameObject().name() + ": position index " + std::to_string(index) +
               " outside 0.." + std::to_string(positionCount() - 1));
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
  // An index the picture already holds makes it rebuild every piece; one past its count still
  // passes as an appended point.
  Changed(static_cast<std::size_t>(index));
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
  Changed(0);
}

// Interpolates by point number, not by distance: from 1 to 3 over five points, index 2 gets 2. A
// list of widths whose size differs from the point count is ignored here.
float LineRenderer::WidthAt(int index) const {
  if (widths.size() == positions_.size() && index >= 0 && index < positionCount()) {
    return widths[static_cast<std::size_t>(index)];
  }
  const int last = positionCount() - 1;
  const float f = last > 0 ? static_cast<float>(index) / static_cast<float>(last) : 0.0f;
  return startWidth + (endWidth - startWidth) * f;
}

void LineRenderer::Draw(const RenderView& view) {
  if (positions_.size() < 2) return;
  const Affine2 toTarget = useWorldSpace ? view.worldToTarget : LocalToTarget(transform(), view.worldToTarget);
  const float scale = useWorldSpace ? view.pixelsPerUnit : toTarget.MeanScale();
  const std::size_t firstChanged = std::exchange(firstChanged_, positions_.size());
  // A one-colour line of even width (a drawn stroke) is kept as a picture, redrawn where it grows.
  if (const std::optional<Color> colour = OneColour(colorGradient); colour && widths.empty() && startWidth == endWidth) {
    // The colour goes in opaque and its alpha separately, so a line that only fades keeps its look
    // and its picture.
    const LinePicture::Look look{toTarget.xAxis, toTarget.yAxis, startWidth * widthMultiplier * scale, colour->WithAlpha(1.0f),
                                 {numCapVertices, numCornerVertices}};
    if (picture_.Draw(view.painter, look, toTarget, positions_, firstChanged, colour->a)) return;
  }
  std::vector<Vec2> points;
  std::vector<float> pixelWidths;
  points.reserve(positions_.size());
  pixelWidths.reserve(positions_.size());
  for (int i = 0; i < positionCount(); ++i) {
    points.push_back(toTarget.Apply(Vec2(positions_[static_cast<std::size_t>(i)])));
    pixelWidths.push_back(WidthAt(i) * widthMultiplier * scale);
  }
  BuildLineMesh(points, pixelWidths, colorGradient, {numCapVertices, numCornerVertices}, mesh_);
  if (mesh_.vertices.empty()) return;
  const Color first = mesh_.vertices.front().color;
  const bool oneColour = std::all_of(mesh_.vertices.begin(), mesh_.vertices.end(), [&](const Vertex& v) { return v.color == first; });
  if (!oneColour) {
    view.painter.FillTriangles(mesh_.vertices, mesh_.indices);
    return;
  }
  // One colour (a drawn stroke): fill the triangles' union as one anti-aliased shape.
  outline_.clear();
  AppendTurnedTriangles(mesh_, outline_);
  outlineEnds_.clear();
  // Each triangle is a contour of its own: nine corners give the ends 3, 6 and 9.
  for (std::size_t end = 3; end <= outline_.size(); end += 3) outlineEnds_.push_back(static_cast<int>(end));
  view.painter.FillContours(outline_, outlineEnds_, first);
}

}  // namespace engine
