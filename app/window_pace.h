#pragma once
// The window's frame clock: when the next frame is due at the rate the game asks for, and how
// many frames a second the window really shows.

#include <chrono>
#include <optional>

namespace app {

using WindowClock = std::chrono::steady_clock;

/// Frames due one period apart, counted from the previous due time rather than from when a
/// frame happened to start, so that the sleeps' small lateness does not pile up into lost frames.
class FramePace {
 public:
  /// When the frame after the one that started at `start` is due, at `rate` frames a second.
  /// A loop that fell more than a frame behind (a stall, a new rate) starts counting afresh.
  WindowClock::time_point Next(WindowClock::time_point start, int rate);

 private:
  std::optional<WindowClock::time_point> due_;  ///< when the current frame was due
  int rate_ = 0;                                 ///< the rate `due_` was counted at
};

/// Counts shown frames and, every `period`, tells the rate over it.
class FrameRateMeter {
 public:
  explicit FrameRateMeter(WindowClock::duration period = std::chrono::seconds(5)) : period_(period) {}
  /// A frame was shown at `now`: the frames a second since the last report, once a period has passed.
  std::optional<double> Shown(WindowClock::time_point now);

 private:
  WindowClock::duration period_;
  std::optional<WindowClock::time_point> since_;  ///< the first frame of the current period
  int frames_ = 0;                                ///< shown since then, that one not counted
};

}  // namespace app
