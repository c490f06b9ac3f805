/*
 * Builds, chains and undoes the affine maps that turn UI elements. Turns are made and combined
 * with y up, and carried into the painter's y-down pixels only for drawing.
 */
#include "engine/ui/ui_turn.h"

#include <cmath>

namespace engine {

Affine2 Compose(const Affine2& outer, const Affine2& inner) {
  const auto linear = [&outer](Vec2 v) { return outer.xAxis * v.x + outer.yAxis * v.y; };
  return {linear(inner.xAxis), linear(inner.yAxis), outer.Apply(inner.origin)};
}

std::optional<Affine2> Inverse(const Affine2& turn) {
  const float det = turn.xAxis.x * turn.yAxis.y - turn.yAxis.x * turn.xAxis.y;
  if (std::abs(det) < 1e-6f) return std::nullopt;
  const Vec2 xAxis = Vec2(turn.yAxis.y, -turn.xAxis.y) / det;
  const Vec2 yAxis = Vec2(-turn.yAxis.x, turn.xAxis.x) / det;
  return Affine2{xAxis, yAxis, -(xAxis * turn.origin.x + yAxis * turn.origin.y)};
}

Affine2 TurnAbout(Vec2 pivot, Quat rotation) {
  const Vec3 x = rotation * Vec3(1.0f, 0.0f, 0.0f);
  const Vec3 y = rotation * Vec3(0.0f, 1.0f, 0.0f);
  Affine2 turn{Vec2(x), Vec2(y), {0.0f, 0.0f}};
  // With the origin still zero, Apply only rotates. A quarter turn anticlockwise takes a pivot of
  // (100, 50) to (-50, 100), so the origin becomes (150, -50).
  turn.origin = pivot - turn.Apply(pivot);  // the pivot stays put
  return turn;
}

Affine2 ToPainterTurn(const Affine2& turn, float targetHeight) {
  // Flip into screen space, turn, flip back: y → targetHeight − y on both sides.
  const Affine2 flip{{1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, targetHeight}};
  // The flip is its own inverse, so one matrix serves both sides.
  return Compose(flip, Compose(turn, flip));
}

bool IsUnturned(const Affine2& turn) {
  // An axis off by 1e-5 shifts a point 1000 pixels away by 0.01, which is also the tolerance given
  // to the origin.
  constexpr float kTolerance = 1e-5f;
  const auto near = [](Vec2 a, Vec2 b, float tolerance) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(tolerance))); };
  return near(turn.xAxis, {1.0f, 0.0f}, kTolerance) && near(turn.yAxis, {0.0f, 1.0f}, kTolerance) &&
         near(turn.origin, {0.0f, 0.0f}, 1e-2f);
}

}  // namespace engine
