#pragma once
// What one key of the saved store holds: a 32-bit integer, a 32-bit float or a string.

#include <functional>
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

static_assert(sizeof(int) == 4, "saved integers are 32-bit");

using PrefValue = std::variant<int, float, std::string>;

/// Every key with its value, sorted by key; looked up with a string_view without a copy.
using PrefsMap = std::map<std::string, PrefValue, std::less<>>;

/// The value as JSON: an integer, a number with a fraction part (a float is written with the
/// fewest digits that read back as the same float, so 0.1f is 0.1) or a string. A float that is
/// not finite has no JSON number and is written as null.
nlohmann::json ToJson(const PrefValue& value);

}  // namespace engine
