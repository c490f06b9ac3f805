#include "engine/platform/random.h"

#include <limits>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely: draws past the last whole multiple of the span are redrawn.
  constexpr std::uint64_t kOutputs = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
  const std::uint64_t limit = kOutputs - kOutputs % span;
  std::uint64_t draw = generator_();
  while (draw >= limit) draw = generator_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float from, float to) { return from + (to - from) * Value(); }

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
  return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
