#pragma once
// Reading a device time written as ISO-8601 (`--now`): the instant, and the zone offset it was
// written in when it names one.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An instant as the command line gives it.
struct DeviceTime {
  std::chrono::system_clock::time_point utc;
  /// The offset east of UTC written with it (`Z` is zero); absent when the text names no zone
  /// and so was read as the system zone's local time.
  std::optional<std::chrono::seconds> zoneOffset;
};

/// Reads `YYYY-MM-DDTHH:MM[:SS[.fraction]]` followed by `Z`, `+HH:MM`, `-HH:MM`, `+HHMM` or
/// nothing (the system zone's local time). Throws std::invalid_argument naming the text and what
/// is wrong with it.
DeviceTime ReadDeviceTime(std::string_view text);

/// An instant as `YYYY-MM-DDTHH:MM:SSZ` (whole seconds, UTC).
std::string FormatUtc(std::chrono::system_clock::time_point instant);

}  // namespace engine
