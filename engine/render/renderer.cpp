/*
 * Numbers renderers as they are constructed, and folds an object's world matrix and a camera's
 * mapping into one 2D map.
 */
#include "engine/render/renderer.h"

#include <atomic>

#include "engine/object/transform.h"

namespace engine {
namespace {

std::uint64_t NextCreationOrder() {
  static std::atomic<std::uint64_t> next{0};
  return next++;
}

}  // namespace

Renderer::Renderer() : creationOrder_(NextCreationOrder()) {}

Affine2 LocalToTarget(const Transform& transform, const Affine2& worldToTarget) {
  const Mat4 m = transform.localToWorldMatrix();
  // Columns 0, 1 and 3 hold the x axis, the y axis and the translation; world z is dropped.
  const Vec2 x(m[0].x, m[0].y), y(m[1].x, m[1].y), o(m[3].x, m[3].y);
  Affine2 map;
  map.xAxis = worldToTarget.xAxis * x.x + worldToTarget.yAxis * x.y;
  map.yAxis = worldToTarget.xAxis * y.x + worldToTarget.yAxis * y.y;
  map.origin = worldToTarget.Apply(o);
  return map;
}

}  // namespace engine
