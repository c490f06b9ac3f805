#pragma once
// Numbers in messages, as a person writes them.

#include <string>

namespace engine {

/// Plain digits with the fewest decimals that read back as the same number: "1000001", "0.5",
/// "3" (never "1e+06" or "3.000000"); only numbers beyond 15 digits take an exponent.
std::string ShownNumber(double number);
/// The same for a float, with the fewest digits that read back as that float ("0.01", not
/// "0.009999999776482582").
std::string ShownNumber(float number);

}  // namespace engine
