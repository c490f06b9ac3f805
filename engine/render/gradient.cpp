/*
 * Stores colour keys and alpha keys as two separate tracks and works out the colour at a given
 * time. SetKeys() sorts both tracks, and Sample() depends on that order when it walks them from
 * the front. Evaluate() samples each track on its own, so their key counts and times need not
 * match.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {
namespace {

/// The value of sorted keys at `t`: `value(i)` of key i, `time(i)` its time.
template <class Keys, class Value>
auto Sample(const Keys& keys, float t, GradientMode mode, Value value) {
  using V = decltype(value(keys.front()));
  // Sample() needs at least one key. Times up to the first key take its value, and times past the
  // last key take the last one's.
  if (t <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      if (mode == GradientMode::Fixed) return value(keys[i]);
      const float span = keys[i].time - keys[i - 1].time;
      // With keys 0 at 0.2 and 1 at 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25 and a blend of 0.25;
      // Fixed would already have returned 1.
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      const V a = value(keys[i - 1]), b = value(keys[i]);
      return a + (b - a) * f;
    }
  }
  return value(keys.back());
}

}  // namespace

Gradient::Gradient() : Gradient({{{1, 1, 1, 1}, 0.0f}, {{1, 1, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode(mode) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::TwoColor(Color start, Color end) {
  return Gradient({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  // A stable sort keeps the given order of keys that share a time, which lets such a pair form a
  // hard step: the first ends one blend, the second starts the next.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const float t = std::clamp(time, 0.0f, 1.0f);
  Vec3 rgb(1.0f);
  if (!colorKeys_.empty()) {
    rgb = Sample(colorKeys_, t, mode, [](const GradientColorKey& k) { return Vec3(k.color.r, k.color.g, k.color.b); });
  }
  float alpha = 1.0f;
  if (!alphaKeys_.empty()) alpha = Sample(alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

std::vector<float> Gradient::KeyTimes() const {
  std::vector<float> times;
  for (const auto& k : colorKeys_) times.push_back(k.time);
  for (const auto& k : alphaKeys_) times.push_back(k.time);
  std::erase_if(times, [](float t) { return t <= 0.0f || t >= 1.0f; });
  std::sort(times.begin(), times.end());
  // unique() drops only neighbouring repeats, so it needs the sort above; a time used by both
  // tracks is then listed once.
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

}  // namespace engine
