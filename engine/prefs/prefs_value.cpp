#include "engine/prefs/prefs_value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// A float widened to double prints its binary tail (0.10000000149011612); going through the
// float's own shortest text keeps the trace and the "end" listing readable.
double ShortestDouble(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text - 1, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace

nlohmann::json ToJson(const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  if (const float* number = std::get_if<float>(&value)) {
    if (!std::isfinite(*number)) return nullptr;
    return ShortestDouble(*number);
  }
  return std::get<std::string>(value);
}

}  // namespace engine
