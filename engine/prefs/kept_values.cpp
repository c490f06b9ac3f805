/*
 * Checks a value against the type and range kept for its key, answering a message that says what
 * is wrong or an empty string when nothing is. The type is compared first, and a key with no kept
 * type or range skips that check.
 */
#include "engine/prefs/kept_values.h"

#include <limits>

#include "engine/base/shown_number.h"

namespace engine {
namespace {

/// "an integer", "a float" or "a string", for messages.
std::string TypeName(const PrefValue& value) {
  constexpr const char* kNames[] = {"an integer", "a float (a number with a decimal point)", "a string"};
  // Indexed by the variant's active alternative, so the names must stay in the order of
  // PrefValue's types.
  return kNames[value.index()];
}

}  // namespace

std::string ProblemWith(const KeptValues& kept, std::string_view key, const PrefValue& value) {
  const std::string under = " under \"" + std::string(key) + "\"";
  const std::optional<PrefValue> type = kept.KeptType(key);
  if (type && type->index() != value.index()) {
    return "the game keeps " + TypeName(*type) + under + ", not " + TypeName(value);
  }
  const std::optional<std::pair<double, double>> range = kept.KeptRange(key);
  if (!range || std::holds_alternative<std::string>(value)) return {};
  // A double holds each int and float exactly, so the comparison loses nothing.
  const double number =
      std::holds_alternative<int>(value) ? static_cast<double>(std::get<int>(value)) : std::get<float>(value);
  const auto [least, most] = *range;
  if (number >= least && number <= most) return {};  // false for NaN too
  // A maximum at or above the largest int is worded as no upper limit.
  const std::string values = most >= std::numeric_limits<int>::max()
                                 ? "only values of " + ShownNumber(least) + " or more"
                                 : "only values from " + ShownNumber(least) + " to " + ShownNumber(most);
  return "the game keeps " + values + under;
}

}  // namespace engine
