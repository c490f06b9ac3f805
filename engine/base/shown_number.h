#pragma once
// Numbers in messages, as a person writes them.

#include <string>

namespace engine {

/// Plain digits with the fewest decimals that read back as the same number: "1000001", "0.5",
/// "3" (never "1e+06" or "3.000000"); only numbers beyond 15 digits take an exponent.
std::string ShownNumber(double number);

}  // namespace engine
