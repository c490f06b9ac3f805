#pragma once
// The packed date-time text of the daily-reward timer.
//
// The text is the decimal form of a signed 64-bit value: bit 63 set (the local-time marker),
// bit 62 clear, bits 0..61 the instant in 100-nanosecond ticks since 0001-01-01 00:00:00 UTC.
// Because bit 63 is set the text reads as a negative number. Saved progress holds such texts, so
// the packing must never change.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// 100-nanosecond ticks.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// An instant (UTC) with tick precision.
using SavedInstant = std::chrono::time_point<std::chrono::system_clock, Ticks>;

/// The saved-time text of an instant.
std::string PackSavedTime(SavedInstant instant);
/// The instant a saved-time text holds, or nothing when the text is not one.
std::optional<SavedInstant> UnpackSavedTime(std::string_view text);

}  // namespace game
