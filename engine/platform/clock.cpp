/*
 * Gives the current instant as a source's reading plus a running adjustment, and local time as
 * that instant plus a zone offset.
 */
#include "engine/platform/clock.h"

#include <ctime>
#include <utility>

namespace engine {

Clock::Clock() : Clock([] { return std::chrono::system_clock::now(); }) {}

Clock::Clock(Source source) : source_(std::move(source)) {}

Clock Clock::Starting(TimePoint start, std::function<double()> elapsedSeconds) {
  return Clock([start, elapsed = std::move(elapsedSeconds)] {
    // The elapsed time is asked for at each reading, so this clock moves only when that function's
    // result does.
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(elapsed()));
  });
}

Clock::TimePoint Clock::now() const { return source_() + advanced_; }

std::chrono::seconds Clock::UtcOffsetAt(TimePoint instant) const {
  if (pinnedOffset_) return *pinnedOffset_;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  // An instant that cannot be converted is treated as UTC.
  if (!localtime_r(&seconds, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::local_time<std::chrono::system_clock::duration> Clock::localNow() const {
  // Read once, so that the offset belongs to the very instant it is added to; two readings could
  // fall on either side of a daylight-saving change.
  const TimePoint instant = now();
  return std::chrono::local_time<std::chrono::system_clock::duration>(instant.time_since_epoch() +
                                                                       UtcOffsetAt(instant));
}

void Clock::Advance(double seconds) {
  advanced_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
