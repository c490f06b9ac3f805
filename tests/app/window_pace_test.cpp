/*
 * Checks frame pacing and rate metering on made-up time points, so no test sleeps or reads a real
 * clock. Next takes the current time and a rate and returns when the following frame is due; the
 * tests feed that answer back as the base of the next call. The meter takes one time per frame and
 * returns a rate only when a period has closed.
 */
#include "app/window_pace.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(FramePace, CountsFromTheLastDueTimeSoLateWakingsDoNotAddUp) {
  FramePace pace;
  const WindowClock::time_point start{};
  const auto period = std::chrono::duration_cast<WindowClock::duration>(std::chrono::duration<double>(1.0 / 60));
  WindowClock::time_point due = pace.Next(start, 60);
  EXPECT_EQ(due, start + period);
  for (int frame = 0; frame < 600; ++frame) {
    // Pacing from the call time instead would drift by 600 * 0.7 ms = 420 ms over this loop.
    due = pace.Next(due + microseconds(700), 60);  // every frame starts a little late
  }
  EXPECT_EQ(due, start + 601 * period) << "600 late starts still give 60 frames a second";
}

TEST(FramePace, StartsAfreshAfterAStallOrANewRate) {
  FramePace pace;
  const WindowClock::time_point start{};
  const auto period = std::chrono::duration_cast<WindowClock::duration>(std::chrono::duration<double>(1.0 / 60));
  const WindowClock::time_point due = pace.Next(start, 60);
  // About 15 periods of 60 a second are missed here.
  const WindowClock::time_point late = due + milliseconds(250);  // a dragged window
  EXPECT_EQ(pace.Next(late, 60), late + period) << "no burst of frames to catch up";
  FramePace fresh;
  fresh.Next(start, 60);
  EXPECT_EQ(fresh.Next(due, 10), due + milliseconds(100)) << "a new rate counts from now";
}

TEST(FrameRateMeter, TellsTheRateOncePerPeriod) {
  FrameRateMeter meter(std::chrono::seconds(1));
  const WindowClock::time_point start{};
  int reports = 0;
  double last = 0.0;
  // Frames 0 to 120 span 120 * 25 ms = 3 s, so the inclusive end supplies the call that closes the
  // third period.
  for (int frame = 0; frame <= 120; ++frame) {
    if (const auto rate = meter.Shown(start + milliseconds(25) * frame)) {  // 40 frames a second
      ++reports;
      last = *rate;
    }
  }
  EXPECT_EQ(reports, 3);
  EXPECT_DOUBLE_EQ(last, 40.0);
}

}  // namespace
}  // namespace app
