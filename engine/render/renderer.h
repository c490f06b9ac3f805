#pragma once
// The base of everything a camera draws (sprites, lines). Within one camera, renderers draw in
// increasing sortingOrder, and in creation order among equals.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/render/affine.h"

namespace engine {

class Camera;
class Painter;

/// What a renderer draws with: the painter on the camera's target and the camera's mapping.
struct RenderView {
  Painter& painter;
  const Camera& camera;
  Affine2 worldToTarget;  ///< world xy to target pixels (top-left origin)
  float pixelsPerUnit;    ///< target pixels per world unit
};

class Renderer : public Component {
 public:
  Renderer();

  int sortingOrder = 0;

  /// Increases with every renderer made in this process: the tie-break of equal sorting orders.
  std::uint64_t creationOrder() const { return creationOrder_; }
  /// Draws this renderer for one camera.
  virtual void Draw(const RenderView& view) = 0;

 private:
  std::uint64_t creationOrder_;
};

/// The world placement of `transform` followed by the camera's mapping, for local 2D points.
Affine2 LocalToTarget(const Transform& transform, const Affine2& worldToTarget);

}  // namespace engine
