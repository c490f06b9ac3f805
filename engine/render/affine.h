#pragma once
// A 2D affine map (rotation, scale, shear, translation): how a sprite's local units land on
// target pixels once its object's transform and the camera are applied.

#include "engine/base/math.h"

namespace engine {

struct Affine2 {
  Vec2 xAxis{1.0f, 0.0f};  ///< where local (1, 0) goes, relative to the origin
  Vec2 yAxis{0.0f, 1.0f};  ///< where local (0, 1) goes, relative to the origin
  Vec2 origin{0.0f, 0.0f};  ///< where local (0, 0) goes

  Vec2 Apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  /// How many target units one local unit spans, on average over both axes.
  float MeanScale() const { return 0.5f * (glm::length(xAxis) + glm::length(yAxis)); }
};

}  // namespace engine
