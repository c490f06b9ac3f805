#include "game/state/saved_time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using std::chrono::seconds;

SavedInstant AtUnixSeconds(long long unixSeconds) { return SavedInstant(seconds(unixSeconds)); }

// Each text worked out as: ticks = unix seconds * 10^7 + 621355968000000000 (the ticks from
// 0001-01-01 to 1970-01-01), bit 63 set, read as a signed 64-bit number.
struct KnownText {
  const char* instant;
  long long unixSeconds;
  const char* text;
};
void PrintTo(const KnownText& known, std::ostream* os) { *os << known.instant; }

class SavedTimeKnownTexts : public ::testing::TestWithParam<KnownText> {};

TEST_P(SavedTimeKnownTexts, PacksToTheTextWorkedOutByHandAndBack) {
  const KnownText& known = GetParam();
  EXPECT_EQ(PackSavedTime(AtUnixSeconds(known.unixSeconds)), known.text) << known.instant;
  const auto unpacked = UnpackSavedTime(known.text);
  ASSERT_TRUE(unpacked.has_value()) << known.instant;
  EXPECT_EQ(*unpacked, AtUnixSeconds(known.unixSeconds)) << known.instant;
}

INSTANTIATE_TEST_SUITE_P(Instants, SavedTimeKnownTexts,
                         ::testing::Values(KnownText{"0001-01-01T00:00:00Z", -62135596800LL, "-9223372036854775808"},
                                           KnownText{"1970-01-01T00:00:00Z", 0, "-8602016068854775808"},
                                           KnownText{"2000-01-01T00:00:00Z", 946684800, "-8592549220854775808"},
                                           KnownText{"2026-12-31T00:00:00Z", 1798675200, "-8584029316854775808"}));

TEST(SavedTime, KeepsSubSecondTicks) {
  const SavedInstant instant = AtUnixSeconds(1798675200) + Ticks(1234567);
  EXPECT_EQ(UnpackSavedTime(PackSavedTime(instant)), instant);
}

TEST(SavedTime, ReadsTheInstantWhateverTheTwoMarkerBitsHold) {
  // 2000-01-01 saved without bit 63 (a plain UTC value), and with bit 62 as well as 63 (a local
  // time in the hour a clock turned back): only the low 62 bits are ticks.
  for (const char* text : {"630822816000000000", "-3980863202427387904"}) {
    EXPECT_EQ(UnpackSavedTime(text), AtUnixSeconds(946684800)) << text;
  }
}

TEST(SavedTime, RefusesTextsThatAreNotNumbers) {
  for (const char* text : {"", "abc", "12x", "-", " 5", "99999999999999999999999"}) {
    EXPECT_FALSE(UnpackSavedTime(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace game
