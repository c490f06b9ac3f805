#pragma once
// What a game keeps under its keys of the saved store: the type of each key's value and, for a
// number, the least and the most it could ever have saved. `--set` refuses a value outside them,
// and the store drops a saved row outside them, so both read the one table the game gives.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/prefs_value.h"

namespace engine {

class KeptValues {
 public:
  virtual ~KeptValues() = default;
  /// A value of the type the game keeps under `key`; nothing for a key the game does not know
  /// (any value goes).
  virtual std::optional<PrefValue> KeptType(std::string_view key) const {
    (void)key;
    return std::nullopt;
  }
  /// The least and the most the game ever keeps under a number key; nothing when any value goes.
  virtual std::optional<std::pair<double, double>> KeptRange(std::string_view key) const {
    (void)key;
    return std::nullopt;
  }
};

/// Why `value` is not one the game could have kept under `key` (`the game keeps only values from
/// 0 to 3 under "KeyCount"`), or empty when it is.
std::string ProblemWith(const KeptValues& kept, std::string_view key, const PrefValue& value);

}  // namespace engine
