#include "engine/render/line_renderer.h"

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
  view.painter.FillTriangles(mesh_.vertices, mesh_.indices);
}

}  // namespace engine
