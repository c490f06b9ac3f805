/*
 * Converts between an instant and its saved text by moving the epoch between 1970 and year 1 and
 * adding or masking off the marker bit.
 */
#include "game/state/saved_time.h"

#include <charconv>

namespace game {
namespace {

constexpr std::uint64_t kLocalMarker = std::uint64_t{1} << 63;
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62) - 1;
/// Ticks from 0001-01-01 to 1970-01-01 (719,162 days).
constexpr std::int64_t kTicksBeforeUnixEpoch = 621'355'968'000'000'000;

}  // namespace

std::string PackSavedTime(SavedInstant instant) {
  const std::int64_t ticks = instant.time_since_epoch().count() + kTicksBeforeUnixEpoch;
  const std::uint64_t packed = (static_cast<std::uint64_t>(ticks) & kTickBits) | kLocalMarker;
  return std::to_string(static_cast<std::int64_t>(packed));
}

std::optional<SavedInstant> UnpackSavedTime(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that doesn't fit, so "12x" would yield 12; comparing
  // `end` refuses such leftovers.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  // The mask clears bits 62 and 63, so the sign is gone before the epoch is subtracted.
  const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTickBits);
  return SavedInstant(Ticks(ticks - kTicksBeforeUnixEpoch));
}

}  // namespace game
