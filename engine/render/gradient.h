#pragma once
// A colour that varies along 0..1 (a line's length): colour keys and alpha keys, each at a time,
// blended linearly between keys or held in fixed steps.

#include <vector>

#include "engine/base/math.h"

namespace engine {

struct GradientColorKey {
  Color color;        ///< alpha ignored: alpha keys carry it
  float time = 0.0f;  ///< 0..1
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;  ///< 0..1
};

enum class GradientMode {
  Blend,  ///< linear between neighbouring keys
  Fixed,  ///< each key's value holds from the previous key's time up to its own
};

class Gradient {
 public:
  /// White, opaque everywhere.
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);
  /// From `start` at 0 to `end` at 1 (alpha included).
  static Gradient TwoColor(Color start, Color end);

  /// Replaces the keys (sorted by time here). No keys of a kind reads as white / opaque.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode = GradientMode::Blend;

  /// The colour at `time` (clamped to 0..1).
  Color Evaluate(float time) const;
  /// Every key time strictly inside (0, 1), sorted and unique: where the colour bends or steps.
  std::vector<float> KeyTimes() const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
