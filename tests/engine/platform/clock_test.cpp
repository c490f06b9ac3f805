/*
 * Checks the two ways a Clock gets its time, from a fixed start plus elapsed seconds or from the
 * system, and how it finds the zone offset. Scripted advances are added on top of either source,
 * and a pinned offset takes the place of the system zone until it is cleared.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include "engine/platform/device_time.h"
#include "tests/engine/platform/zone_override.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

Clock::TimePoint At(const char* text) { return ReadDeviceTime(text).utc; }

TEST(Clock, FixedStartMovesWithTheElapsedTimeAndScriptedAdvances) {
  double elapsed = 0.0;
  Clock clock = Clock::Starting(At("2026-01-02T09:00:00Z"), [&elapsed] { return elapsed; });
  EXPECT_EQ(FormatUtc(clock.now()), "2026-01-02T09:00:00Z");

  elapsed = 90.5;
  // 90.5 seconds after 09:00:00 is 09:01:30.5, and the text shows whole seconds.
  EXPECT_EQ(FormatUtc(clock.now()), "2026-01-02T09:01:30Z");

  // Advances add up with the elapsed time: the 90.5 seconds are still there after the 12 hours.
  clock.Advance(12 * 3600);
  EXPECT_EQ(FormatUtc(clock.now()), "2026-01-02T21:01:30Z");
  clock.Advance(-86400);  // the device clock set back a day
  EXPECT_EQ(FormatUtc(clock.now()), "2026-01-01T21:01:30Z");
}

TEST(Clock, RealClockFollowsTheSystemClockPlusAdvances) {
  Clock clock;
  clock.Advance(3600);
  // The two clocks are read at slightly different moments, hence a second of play either way.
  const auto lead = clock.now() - std::chrono::system_clock::now();
  EXPECT_GT(lead, 3599s);
  EXPECT_LT(lead, 3601s);
}

TEST(Clock, ZoneOffsetComesFromTheSystemZoneUnlessPinned) {
  // POSIX counts zones westward, so "TST-3" is three hours ahead of UTC.
  const testing::ZoneOverride zone("TST-3");
  Clock clock([] { return At("2026-01-02T09:00:00Z"); });
  EXPECT_EQ(clock.UtcOffsetAt(clock.now()), 3h);
  EXPECT_EQ(clock.localNow().time_since_epoch(), (At("2026-01-02T12:00:00Z")).time_since_epoch());

  clock.PinZoneOffset(-5h);
  EXPECT_EQ(clock.UtcOffsetAt(clock.now()), -5h);
  EXPECT_EQ(clock.localNow().time_since_epoch(), (At("2026-01-02T04:00:00Z")).time_since_epoch());

  // Clearing the pin brings the system zone back.
  clock.PinZoneOffset(std::nullopt);
  EXPECT_EQ(clock.UtcOffsetAt(clock.now()), 3h);
}

TEST(Clock, SystemZoneOffsetFollowsDaylightSavingAtTheInstantAsked) {
  // Summer time runs from the last Sunday of March to the last Sunday of October, so the answer
  // must depend on the instant asked about, not on today.
  const testing::ZoneOverride zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const Clock clock;
  EXPECT_EQ(clock.UtcOffsetAt(At("2026-01-15T12:00:00Z")), 1h);
  EXPECT_EQ(clock.UtcOffsetAt(At("2026-07-15T12:00:00Z")), 2h);
}

}  // namespace
}  // namespace engine
