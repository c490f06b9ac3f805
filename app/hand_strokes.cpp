#include "app/hand_strokes.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace app {
namespace {

constexpr float kShortestStroke = 0.1f;
constexpr float kHandSpacing = 0.4f;      ///< how far apart a hand's points are, a frame each
constexpr float kAheadOfCar = 2.5f;       ///< a lazy stroke starts this far in front of the car
constexpr float kWheelsBelowStart = 1.3f; ///< just above the road the car stands on
constexpr float kLowerBy = 1.5f;
constexpr float kArchRise = 6.0f;         ///< above the higher end

/// Cuts `by` units of length from the back of `stroke` (at least kShortestStroke stays).
Stroke CutBack(Stroke stroke, float by) {
  float length = 0.0f;
  for (std::size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
  float left = std::min(by, length - kShortestStroke);
  while (left > 0.0f && stroke.size() >= 2) {
    const engine::Vec2 last = stroke.back();
    const engine::Vec2 before = stroke[stroke.size() - 2];
    const float segment = glm::distance(before, last);
    if (segment > left) {
      stroke.back() = last + (before - last) * (left / segment);
      break;
    }
    stroke.pop_back();
    left -= segment;
  }
  return stroke;
}

/// Carries `stroke` on `by` units along its last segment.
Stroke CarryOn(Stroke stroke, float by) {
  const engine::Vec2 direction = glm::normalize(stroke.back() - stroke[stroke.size() - 2]);
  stroke.push_back(stroke.back() + direction * by);
  return stroke;
}

/// Points kHandSpacing apart along `along(t)` for t from 0 to 1, and its end.
template <class Path>
Stroke Sampled(const Path& along) {
  constexpr int kFineSteps = 400;
  Stroke points = {along(0.0f)};
  float sinceLast = 0.0f;
  engine::Vec2 previous = points.front();
  for (int i = 1; i <= kFineSteps; ++i) {
    const engine::Vec2 next = along(static_cast<float>(i) / kFineSteps);
    sinceLast += glm::distance(previous, next);
    previous = next;
    if (sinceLast >= kHandSpacing || i == kFineSteps) {
      points.push_back(next);
      sinceLast = 0.0f;
    }
  }
  return points;
}

Stroke Straight(engine::Vec2 from, engine::Vec2 to) {
  return Sampled([&](float t) { return from + (to - from) * t; });
}

}  // namespace

Stroke Moved(Stroke stroke, engine::Vec2 by) {
  for (engine::Vec2& point : stroke) point += by;
  return stroke;
}

Stroke WithEndReach(Stroke stroke, float by) {
  if (stroke.size() < 2 || by == 0.0f) return stroke;
  return by > 0.0f ? CarryOn(std::move(stroke), by) : CutBack(std::move(stroke), -by);
}

Stroke WithStartReach(Stroke stroke, float by) {
  std::reverse(stroke.begin(), stroke.end());
  stroke = WithEndReach(std::move(stroke), by);
  std::reverse(stroke.begin(), stroke.end());
  return stroke;
}

Stroke Trembling(Stroke stroke, float amplitude, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> jitter(-amplitude, amplitude);
  for (engine::Vec2& point : stroke) {
    point.x += jitter(random);
    point.y += jitter(random);
  }
  return stroke;
}

std::vector<LazyStroke> LazyStrokes(engine::Vec2 car, engine::Vec2 flag) {
  const float towards = flag.x >= car.x ? 1.0f : -1.0f;
  const engine::Vec2 start(car.x + towards * kAheadOfCar, car.y - kWheelsBelowStart);
  const engine::Vec2 lower = start - engine::Vec2(0.0f, kLowerBy);
  const engine::Vec2 foot(flag.x, flag.y + 0.2f);
  const float top = std::max(start.y, foot.y) + kArchRise;
  const auto arch = [&](float t) {
    // Both ends on a parabola whose highest point is `top`, halfway across.
    const float x = start.x + (foot.x - start.x) * t;
    const float line = start.y + (foot.y - start.y) * t;
    const float mid = (start.y + foot.y) / 2.0f;
    return engine::Vec2(x, line + 4.0f * (top - mid) * t * (1.0f - t));
  };
  return {
      {"flat", Straight(start, {flag.x, start.y})},
      {"flat lower", Straight(lower, {flag.x, lower.y})},
      {"car to flag", Straight(start, foot)},
      {"flat at the flag", Straight({start.x, foot.y}, foot)},
      {"arch", Sampled(arch)},
  };
}

}  // namespace app
