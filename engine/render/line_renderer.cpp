#include "engine/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vec3(0.0f)); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer on " + gameObject().name() + ": position index " + std::to_string(index) +
               " outside 0.." + std::to_string(positionCount() - 1));
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) { positions_.assign(positions.begin(), positions.end()); }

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
  // One colour (a drawn stroke): fill the triangles' union as one anti-aliased shape, each
  // triangle turned the same way so overlaps unite instead of cancelling.
  outline_.clear();
  outlineEnds_.clear();
  for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
    Vec2 a = mesh_.vertices[mesh_.indices[i]].position, b = mesh_.vertices[mesh_.indices[i + 1]].position;
    const Vec2 c = mesh_.vertices[mesh_.indices[i + 2]].position;
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0.0f) std::swap(a, b);
    outline_.insert(outline_.end(), {a, b, c});
    outlineEnds_.push_back(static_cast<int>(outline_.size()));
  }
  view.painter.FillContours(outline_, outlineEnds_, first);
}

}  // namespace engine
