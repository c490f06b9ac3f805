#pragma once
// The device's clock: the current instant in UTC and the local zone's offset, as the daily reward
// and the notifications read them. Runs from the real clock or from a fixed start that moves with
// the run (so headless runs repeat exactly), and can be moved forward by a script.

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  /// Where the instant comes from before any Advance.
  using Source = std::function<TimePoint()>;

  /// The real device clock.
  Clock();
  explicit Clock(Source source);
  /// A clock that reads `start` plus `elapsedSeconds()` (the run's unscaled time, say).
  static Clock Starting(TimePoint start, std::function<double()> elapsedSeconds);

  /// Now, in UTC.
  TimePoint now() const;
  /// Seconds east of UTC of the local zone at `instant`: the pinned offset, else the system zone's.
  std::chrono::seconds UtcOffsetAt(TimePoint instant) const;
  /// Now as local wall-clock time (UTC shifted by the zone offset).
  std::chrono::local_time<std::chrono::system_clock::duration> localNow() const;

  /// Moves the clock forward (or back, when negative) by this many seconds from now on.
  void Advance(double seconds);
  /// Uses this fixed zone offset instead of the system zone's (nullopt: back to the system zone).
  void PinZoneOffset(std::optional<std::chrono::seconds> offset) { pinnedOffset_ = offset; }

 private:
  Source source_;
  std::chrono::system_clock::duration advanced_{0};
  std::optional<std::chrono::seconds> pinnedOffset_;
};

}  // namespace engine
