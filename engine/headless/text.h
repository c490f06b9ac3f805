#pragma once
// Strict number reading for command-line values and script lines: the whole text must be the
// number, in the C locale, finite.

#include <optional>
#include <string_view>

namespace engine::text {

/// A finite decimal number ("1", "-0.5", ".25", "2e3"), or nothing.
std::optional<double> ToDouble(std::string_view text);
/// A whole number that fits a 64-bit integer ("42", "-7"), or nothing.
std::optional<long long> ToInteger(std::string_view text);

}  // namespace engine::text
