/*
 * Checks how ReadDeviceTime turns date and time text into a UTC instant and an optional zone
 * offset, and how it refuses malformed text. Accepted instants are compared through FormatUtc, so
 * a failure shows readable times. Refusals must come as std::invalid_argument with a message that
 * quotes the text and names the problem.
 */
#include "engine/platform/device_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/platform/zone_override.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ReadDeviceTime, ReadsTheInstantAndTheZoneItIsWrittenIn) {
  const struct {
    const char* text;
    const char* utc;
    // Seconds east of UTC: "-05:30" is -(5 * 3600 + 30 * 60) = -19800, and 00:30 local is then
    // 06:00 UTC.
    std::chrono::seconds offset;
  } cases[] = {
      {"2026-01-02T10:00:00+01:00", "2026-01-02T09:00:00Z", 3600s},
      {"2026-01-02T09:00:00Z", "2026-01-02T09:00:00Z", 0s},
      {"2026-01-02T00:30:00-05:30", "2026-01-02T06:00:00Z", -19800s},
      {"2026-01-02T10:00:00+0100", "2026-01-02T09:00:00Z", 3600s},
      {"2026-01-02T10:00Z", "2026-01-02T10:00:00Z", 0s},
      {"2026-01-02T10:00:05.750Z", "2026-01-02T10:00:05Z", 0s},
      {"2024-02-29T23:59:59+14:00", "2024-02-29T09:59:59Z", 50400s},
      {"2026-12-31T23:30:00-01:00", "2027-01-01T00:30:00Z", -3600s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DeviceTime read = ReadDeviceTime(c.text);
    EXPECT_EQ(FormatUtc(read.utc), c.utc);
    // An empty optional equals no number of seconds, so this also proves that a zone was found,
    // even for an offset of 0.
    EXPECT_EQ(read.zoneOffset, c.offset);
  }
}

TEST(ReadDeviceTime, WithoutAZoneReadsTheSystemZonesLocalTime) {
  const testing::ZoneOverride zone("TST-3");  // three hours east of UTC
  const DeviceTime read = ReadDeviceTime("2026-01-02T10:00:00");
  EXPECT_EQ(FormatUtc(read.utc), "2026-01-02T07:00:00Z");
  // The system zone was used for the conversion but is not reported as if the text had named it.
  EXPECT_FALSE(read.zoneOffset.has_value());
}

TEST(ReadDeviceTime, RejectsMalformedTextNamingTheTextAndTheProblem) {
  // The rows go through the text from left to right, from the year to what follows the zone.
  // Values of the right shape are refused too, such as 30 February.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "4 digits of the year"},
      {"tomorrow", "4 digits of the year"},
      {"2026-1-02T10:00:00Z", "2 digits of the month"},
      {"2026-01-02 10:00:00Z", "between the date and the time"},
      {"2026-02-30T10:00:00Z", "no such date"},
      {"2026-13-01T10:00:00Z", "no such date"},
      {"2026-01-02T24:00:00Z", "hour above 23"},
      {"2026-01-02T10:60:00Z", "minute above 59"},
      {"2026-01-02T10:00:61Z", "second above 59"},
      {"2026-01-02T10:00:00.Z", "digits after '.'"},
      {"2026-01-02T10:00:00+15:00", "zone offset out of range"},
      {"2026-01-02T10:00:00+1", "2 digits of the zone hours"},
      {"2026-01-02T10:00:00Zjunk", "unexpected text after the time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadDeviceTime(c.text);
      // Reached when nothing was thrown. An exception of another type is not caught here and fails
      // the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string("\"") + c.text + "\""));
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.problem));
    }
  }
}

}  // namespace
}  // namespace engine
