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
constexpr float kScreenEdge = 15.0f;      ///< how far out a stroke to the edge of the portrait field goes

/// The later strokes start a little nearer the car and are drawn a little slower, points closer
/// together, as players who hardly look tend to: a slower line settles differently where it
/// crosses the ground.
constexpr float kNearerAhead = 2.0f;
constexpr float kSlowHandSpacing = 0.3f;
constexpr float kOneLower = 1.0f;
constexpr float kOverTheFlag = 4.0f;      ///< where a ramp over the flag ends, above the flag
constexpr float kPastTheFlag = 0.5f;      ///< where a ramp to the flag ends, beyond its foot
constexpr float kLowArch = 3.0f;
constexpr float kHighArch = 7.0f;
constexpr float kHighAbove = 2.0f;        ///< a high flat stroke, over the wheels

float Length(const Stroke& stroke) {
  float length = 0.0f;
  for (std::size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
  return length;
}

/// Cuts `by` units of length from the back of `stroke` (at least kShortestStroke stays).
Stroke CutBack(Stroke stroke, float by) {
  float left = std::min(by, Length(stroke) - kShortestStroke);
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

/// Points `spacing` apart along `along(t)` for t from 0 to 1, and its end.
template <class Path>
Stroke Sampled(const Path& along, float spacing = kHandSpacing) {
  constexpr int kFineSteps = 400;
  Stroke points = {along(0.0f)};
  float sinceLast = 0.0f;
  engine::Vec2 previous = points.front();
  for (int i = 1; i <= kFineSteps; ++i) {
    const engine::Vec2 next = along(static_cast<float>(i) / kFineSteps);
    sinceLast += glm::distance(previous, next);
    previous = next;
    if (sinceLast >= spacing || i == kFineSteps) {
      points.push_back(next);
      sinceLast = 0.0f;
    }
  }
  return points;
}

Stroke Straight(engine::Vec2 from, engine::Vec2 to, float spacing = kHandSpacing) {
  return Sampled([&](float t) { return from + (to - from) * t; }, spacing);
}

/// From `from` to `to` with a half sine wave `height` over the straight line between them.
Stroke SineArch(engine::Vec2 from, engine::Vec2 to, float height) {
  return Sampled([&](float t) { return from + (to - from) * t + engine::Vec2(0.0f, height * std::sin(engine::kPi * t)); },
                 kSlowHandSpacing);
}

/// The unit vector a quarter turn anticlockwise from the stroke's way at point `i` (up for a
/// stroke drawn rightwards), up where the stroke does not move.
engine::Vec2 Across(const Stroke& stroke, std::size_t i) {
  const engine::Vec2 way = stroke[std::min(i + 1, stroke.size() - 1)] - stroke[i == 0 ? 0 : i - 1];
  if (glm::length(way) <= 0.0f) return {0.0f, 1.0f};
  const engine::Vec2 along = glm::normalize(way);
  return {-along.y, along.x};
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

Stroke Wobbling(Stroke stroke, float amplitude, unsigned seed) {
  const float length = Length(stroke);
  if (length <= 0.0f) return stroke;
  std::mt19937 random(seed);
  const float phase = std::uniform_real_distribution<float>(0.0f, 2.0f * engine::kPi)(random);
  const float waves = std::uniform_real_distribution<float>(1.5f, 3.0f)(random);
  const Stroke copied = stroke;
  float along = 0.0f;
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    if (i > 0) along += glm::distance(copied[i - 1], copied[i]);
    const float drift = amplitude * std::sin(phase + 2.0f * engine::kPi * waves * along / length);
    stroke[i] = copied[i] + Across(copied, i) * drift;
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
  const engine::Vec2 near(car.x + towards * kNearerAhead, start.y);
  const float edge = towards * kScreenEdge;
  const engine::Vec2 high = near + engine::Vec2(0.0f, kHighAbove);
  const engine::Vec2 overFoot(flag.x, flag.y + 0.3f);  // where the arches come down, just over the flag's foot
  return {
      {"flat", Straight(start, {flag.x, start.y})},
      {"flat lower", Straight(lower, {flag.x, lower.y})},
      {"car to flag", Straight(start, foot)},
      {"flat at the flag", Straight({start.x, foot.y}, foot)},
      {"arch", Sampled(arch)},
      {"flat to the edge", Straight(near, {edge, near.y}, kSlowHandSpacing)},
      {"flat one lower", Straight(near - engine::Vec2(0.0f, kOneLower), {flag.x, near.y - kOneLower}, kSlowHandSpacing)},
      {"ramp over the flag", Straight(near, {flag.x, flag.y + kOverTheFlag}, kSlowHandSpacing)},
      {"ramp to the flag", Straight(near, {flag.x + towards * kPastTheFlag, foot.y}, kSlowHandSpacing)},
      {"low arch", SineArch(near, overFoot, kLowArch)},
      {"high arch", SineArch(near, overFoot, kHighArch)},
      {"flat high", Straight(high, {edge, high.y}, kSlowHandSpacing)},
  };
}

}  // namespace app
