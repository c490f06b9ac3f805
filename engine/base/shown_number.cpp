#include "engine/base/shown_number.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string ShownNumber(double number) {
  char text[400];
  const bool plain = std::abs(number) < 1e15;
  const auto result = plain ? std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed)
                            : std::to_chars(std::begin(text), std::end(text), number);
  return std::string(text, result.ptr);
}

}  // namespace engine
