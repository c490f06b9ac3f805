/*
 * Parses a written device time in one pass from left to right, and formats instants back as UTC
 * text. ReadDeviceTime takes the fields through a Reader, which throws at the first mismatch, and
 * checks the date and time ranges before it reads the zone. A written offset is subtracted from
 * the wall-clock time to get UTC; without one, the C library converts the time by the system
 * zone's rules.
 */
#include "engine/platform/device_time.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

/// Walks the text left to right; every failure names the text and the first thing that is wrong.
class Reader {
 public:
  // Keeps only a view, so the text must outlive the Reader.
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  // The '\0' given at the end matches none of the characters the parser looks for, so callers can
  // peek, expect or accept without testing for the end first.
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

  /// Exactly `digits` decimal digits.
  int Number(int digits, const char* what) {
    int value = 0;
    for (int i = 0; i < digits; ++i) {
      // The cast matters: isdigit is undefined for negative values other than EOF, and a plain
      // char outside ASCII can be negative.
      if (AtEnd() || !std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        Fail(std::string("expected ") + std::to_string(digits) + " digits of the " + what);
      }
      value = value * 10 + (text_[at_++] - '0');
    }
    return value;
  }
  void Expect(char c, const char* what) {
    if (Peek() != c) Fail(std::string("expected '") + c + "' " + what);
    ++at_;
  }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  [[noreturn]] void Fail(const std::string& problem) const {
    throw std::invalid_argument("bad time \"" + std::string(text_) + "\": " + problem +
                                " (want e.g. 2026-01-02T10:00:00+01:00 or 2026-01-02T09:00:00Z)");
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

DeviceTime ReadDeviceTime(std::string_view text) {
  Reader in(text);
  const int year = in.Number(4, "year");
  in.Expect('-', "after the year");
  const int month = in.Number(2, "month");
  in.Expect('-', "after the month");
  const int day = in.Number(2, "day");
  in.Expect('T', "between the date and the time");
  const int hour = in.Number(2, "hour");
  in.Expect(':', "after the hour");
  const int minute = in.Number(2, "minute");
  int second = 0;
  // Seconds may be left out: 10:00Z reads as 10:00:00Z.
  if (in.Accept(':')) {
    second = in.Number(2, "second");
    if (in.Accept('.')) {
      // Fractions of a second are accepted and dropped: the device clock keeps whole seconds here.
      if (!std::isdigit(static_cast<unsigned char>(in.Peek()))) in.Fail("expected digits after '.'");
      while (std::isdigit(static_cast<unsigned char>(in.Peek()))) in.Accept(in.Peek());
    }
  }

  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // The fields so far are only known to be digits. ok() applies month lengths and leap years, so
  // 2026-02-29 is refused here.
  if (!date.ok()) in.Fail("no such date");
  if (hour > 23) in.Fail("hour above 23");
  if (minute > 59) in.Fail("minute above 59");
  if (second > 59) in.Fail("second above 59");

  std::optional<seconds> offset;
  if (in.Accept('Z')) {
    offset = seconds(0);
  } else if (in.Peek() == '+' || in.Peek() == '-') {
    const int sign = in.Peek() == '-' ? -1 : 1;
    in.Accept(in.Peek());
    const int offsetHours = in.Number(2, "zone hours");
    // The colon is optional, so +01:00 and +0100 read alike.
    in.Accept(':');
    const int offsetMinutes = in.Number(2, "zone minutes");
    if (offsetHours > 14 || offsetMinutes > 59) in.Fail("zone offset out of range (at most 14:00)");
    // The sign covers hours and minutes together: -03:30 gives -(10800 + 1800) = -12600 seconds.
    offset = seconds(sign * (offsetHours * 3600 + offsetMinutes * 60));
  }
  if (!in.AtEnd()) in.Fail("unexpected text after the time");

  const auto wallClock = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                         seconds(second);
  // 10:00 written with +01:00 is 10:00 less 3600 seconds, so 09:00 UTC. The offset is returned
  // too, since the instant alone no longer tells the zone.
  if (offset) return {system_clock::time_point(wallClock - *offset), offset};

  // No zone written: the wall-clock time is local to the system zone.
  std::tm local{};
  // tm counts years from 1900 and months from 0, so 2026-01 is stored as 126 and 0.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value makes mktime work out whether daylight saving applies at that time; 0 or 1
  // would assert it.
  local.tm_isdst = -1;
  const std::time_t instant = std::mktime(&local);
  if (instant == static_cast<std::time_t>(-1)) in.Fail("not a time in the system zone");
  return {system_clock::from_time_t(instant), std::nullopt};
}

std::string FormatUtc(std::chrono::system_clock::time_point instant) {
  // floor rounds down for instants before 1970 as well, so whole - days stays within 0 to 86399
  // seconds. A truncating cast would give a negative time of day there.
  const auto whole = std::chrono::floor<seconds>(instant);
  const auto days = std::chrono::floor<std::chrono::days>(whole);
  const std::chrono::year_month_day date(days);
  const std::chrono::hh_mm_ss clock(whole - days);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace engine
