#pragma once
// The one random generator of the game: seeded once (`--seed`, default 1), so that a run repeats
// exactly. The mapping from the generator's output to a range is our own rather than the standard
// library's distributions, whose results differ between library versions.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : generator_(seed) {}

  /// Starts the sequence again from `seed`.
  void Seed(std::uint32_t seed) { generator_.seed(seed); }

  /// A uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  int Range(int minInclusive, int maxExclusive);
  /// A uniform float between the two bounds (either order).
  float Range(float from, float to);
  /// A uniform float in [0, 1).
  float Value();

 private:
  std::mt19937 generator_;
};

}  // namespace engine
