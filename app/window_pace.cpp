/*
 * Turns frame start times into due times and counts frames into a rate, with state kept between
 * calls.
 */
#include "app/window_pace.h"

namespace app {

WindowClock::time_point FramePace::Next(WindowClock::time_point start, int rate) {
  const auto period = std::chrono::duration_cast<WindowClock::duration>(std::chrono::duration<double>(1.0 / rate));
  // At 60 a second, a frame starting 5 ms after its due time still counts from it; one 17 ms late
  // starts afresh.
  const bool counting = due_ && rate == rate_ && start - *due_ < period;
  due_ = (counting ? *due_ : start) + period;
  rate_ = rate;
  return *due_;
}

std::optional<double> FrameRateMeter::Shown(WindowClock::time_point now) {
  if (!since_) {
    since_ = now;
    frames_ = 0;
    return std::nullopt;
  }
  ++frames_;
  const auto elapsed = now - *since_;
  if (elapsed < period_) return std::nullopt;
  const double rate = frames_ / std::chrono::duration<double>(elapsed).count();
  since_ = now;
  frames_ = 0;
  return rate;
}

}  // namespace app
