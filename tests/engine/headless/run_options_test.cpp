/*
 * Checks how option texts become typed settings, screenshot requests and screen sizes. Two tables
 * of cases feed parameterised tests: one compares the value read from a text, the other expects
 * std::invalid_argument with a message that quotes the option and the bad text. Plain tests cover
 * the integer limits and where a text is split. The readers are called directly, so no run is
 * started.
 */
#include "engine/headless/run_options.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

struct TypedValue {
  const char* text;
  PrefValue value;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const TypedValue& c, std::ostream* os) { *os << c.text; }

class SetValueTyping : public testing::TestWithParam<TypedValue> {};

TEST_P(SetValueTyping, IntegersThenDecimalNumbersThenStrings) {
  EXPECT_EQ(ReadStoredValue(GetParam().text), GetParam().value) << GetParam().text;
}

// One digit on either side of the point is enough, as in "3." and ".5". An exponent counts only
// with a point: "1.5e2" is 150, "1e5" stays text.
INSTANTIATE_TEST_SUITE_P(
    Values, SetValueTyping,
    testing::Values(TypedValue{"12", 12}, TypedValue{"-3", -3}, TypedValue{"0", 0},
                    TypedValue{"2147483647", 2147483647}, TypedValue{"1.5", 1.5f}, TypedValue{"-0.25", -0.25f},
                    TypedValue{".5", 0.5f}, TypedValue{"3.", 3.0f}, TypedValue{"1.5e2", 150.0f},
                    TypedValue{"1e5", std::string("1e5")},  // no decimal point: a string
                    TypedValue{"abc", std::string("abc")}, TypedValue{"", std::string("")},
                    TypedValue{"1.2.3", std::string("1.2.3")}, TypedValue{"+4", std::string("+4")},
                    TypedValue{"12 ", std::string("12 ")}, TypedValue{"nan.", std::string("nan.")}));

TEST(SetValueTyping, AnIntegerTooLargeForTheStoreIsAnError) {
  // The first two lie one past each end of a 32-bit int. They must throw, not fall back to a float
  // or a string.
  for (const char* text : {"2147483648", "-2147483649", "99999999999"}) {
    try {
      ReadStoredValue(text);
      FAIL() << "accepted " << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(text), std::string::npos) << error.what();
    }
  }
}

TEST(SetOption, SplitsAtTheFirstEqualsSign) {
  EXPECT_EQ(ReadSetting("CoinsCount=250"), (Setting{"CoinsCount", 250, "250"}));
  EXPECT_EQ(ReadSetting("current level=4"), (Setting{"current level", 4, "4"}));
  EXPECT_EQ(ReadSetting("LastFilledAmount=0.4"), (Setting{"LastFilledAmount", 0.4f, "0.4"}));
  // Later equals signs belong to the value. An empty value is allowed, while an empty key ("=5" in
  // the table below) is refused.
  EXPECT_EQ(ReadSetting("note=a=b"), (Setting{"note", std::string("a=b"), "a=b"}));
  EXPECT_EQ(ReadSetting("empty="), (Setting{"empty", std::string(), ""}));
}

/// Every reader's errors name the option and the value.
struct BadValue {
  const char* option;
  const char* text;
};
void PrintTo(const BadValue& c, std::ostream* os) { *os << c.option << " " << c.text; }

class OptionValueErrors : public testing::TestWithParam<BadValue> {};

TEST_P(OptionValueErrors, NameTheOptionAndTheValue) {
  const BadValue& bad = GetParam();
  const std::string option = bad.option;
  try {
    if (option == "--set") ReadSetting(bad.text);
    if (option == "--screenshot") ReadScreenshot(bad.text);
    if (option == "--size") ReadScreenSize(bad.text);
    // Reached when the reader returns, and also when the option matches none of the three, so a
    // misspelt option in the table cannot pass.
    FAIL() << option << " accepted '" << bad.text << "'";
  } catch (const std::invalid_argument& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(option), std::string::npos) << message;
    EXPECT_NE(message.find("'" + std::string(bad.text) + "'"), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, OptionValueErrors,
    testing::Values(BadValue{"--set", "novalue"}, BadValue{"--set", "=5"}, BadValue{"--set", "big=3000000000"},
                    BadValue{"--screenshot", "shot.png"}, BadValue{"--screenshot", "soon:shot.png"},
                    BadValue{"--screenshot", "-1:shot.png"}, BadValue{"--screenshot", "1.5:"},
                    BadValue{"--screenshot", "1e308:shot.png"},
                    BadValue{"--size", "1080"}, BadValue{"--size", "0x2220"}, BadValue{"--size", "1080x"},
                    BadValue{"--size", "wide x tall"}, BadValue{"--size", "20000x100"},
                    BadValue{"--size", "1080x-5"}));

TEST(ScreenshotOption, ReadsTimeAndFileSplitAtTheFirstColon) {
  EXPECT_EQ(ReadScreenshot("1.5:shots/a.png"), (ScreenshotRequest{1.5, "shots/a.png"}));
  // The second colon stays in the file name, and time zero is allowed.
  EXPECT_EQ(ReadScreenshot("0:a:b.png"), (ScreenshotRequest{0.0, "a:b.png"}));
}

TEST(SizeOption, ReadsWidthAndHeight) {
  EXPECT_EQ(ReadScreenSize("1080x2220"), (ScreenSize{1080, 2220}));
  EXPECT_EQ(ReadScreenSize("1x1"), (ScreenSize{1, 1}));
}

}  // namespace
}  // namespace engine
