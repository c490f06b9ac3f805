/*
 * Formats numbers with std::to_chars, which finds the shortest digits that read back the same.
 */
#include "engine/base/shown_number.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <typename Number>
std::string Shown(Number number) {
  // Tiny numbers stay in fixed form too: 5e-324 takes 326 characters.
  char text[400];
  // False for NaN and infinity as well.
  const bool plain = std::abs(number) < Number(1e15);
  const auto result = plain ? std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed)
                            : std::to_chars(std::begin(text), std::end(text), number);
  return std::string(text, result.ptr);
}

}  // namespace

std::string ShownNumber(double number) { return Shown(number); }
std::string ShownNumber(float number) { return Shown(number); }

}  // namespace engine
