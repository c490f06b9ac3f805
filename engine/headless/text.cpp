/*
 * Reads a number with std::from_chars and accepts it only when parsing used up the whole text, so
 * a trailing space or letter yields nothing.
 */
#include "engine/headless/text.h"

#include <charconv>
#include <cmath>

namespace engine::text {

std::optional<double> ToDouble(std::string_view text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars reads "inf" and "nan" without an error, hence the separate isfinite test.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> ToInteger(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace engine::text
