#pragma once
// A hand that shows how to draw a stroke: it moves its object from the stroke's first point to
// its last at a steady pace, rests a moment on the last point, and starts again, for as long as
// it is active. An optional trail (a line renderer) grows behind it, as the line a finger draws,
// and starts empty on every pass. Points are local positions in the parent's space.

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/render/line_renderer.h"

namespace game::content {

class StrokeTracer : public engine::Component {
 public:
  // Settings.
  std::vector<engine::Vec2> stroke;  ///< at least one point
  float speed = 7.0f;                ///< units a second along the stroke
  float rest = 0.7f;                 ///< seconds on the last point before the next pass
  engine::Handle<engine::LineRenderer> trail;  ///< optional; its positions are set in world space

  void OnEnable() override;
  void Update() override;

  /// The point `distance` along `stroke` from its first point; past either end, that end.
  static engine::Vec2 PointAlong(const std::vector<engine::Vec2>& stroke, float distance);
  /// The length of `stroke`.
  static float Length(const std::vector<engine::Vec2>& stroke);

 private:
  void Place();
  float travelled_ = 0.0f;  ///< distance along the stroke of this pass, rest included as distance
};

}  // namespace game::content
