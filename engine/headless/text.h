#pragma once
// Strict number reading for command-line values and script lines: the whole text must be the
// number, in the C locale, finite.

#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

/// A finite decimal number ("1", "-0.5", ".25", "2e3"), or nothing.
std::optional<double> ToDouble(std::string_view text);
/// A whole number that fits a 64-bit integer ("42", "-7"), or nothing.
std::optional<long long> ToInteger(std::string_view text);
/// A number as a person writes it: "1.5", not "1.500000"; "1e+06" for a million.
std::string Shown(double number);

}  // namespace engine::text
