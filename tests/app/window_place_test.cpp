/*
 * Checks where the game window opens and how that place is kept between runs. A first place is
 * computed from a usable area, a saved place is fitted to the displays present, and a place goes
 * through a JSON file and back. Anything unreadable comes back as no place, which
 * ChooseWindowPlace answers with the first place.
 */
#include "app/window_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace app {
namespace {

constexpr PointRect kFullHd{0, 0, 1920, 1080};
constexpr PointRect kFullHdUnderAPanel{0, 27, 1920, 1053};  // a top panel takes 27 points
constexpr PointRect kTallScreen{1920, 0, 1440, 2560};       // a second display, on the right

TEST(FirstWindowPlace, FitsTheUsableAreaUprightAndCentredWithRoomForTheTitleBar) {
  struct Case {
    const char* name;
    PointRect usable;
  };
  // The narrow screen is the case where width is the limit: 90% of 2000 is 1800 points high, which
  // at 1080:2220 would need about 876 points of width, and there are only 600.
  for (const Case& c : {Case{"1080p", kFullHd}, Case{"1080p under a panel", kFullHdUnderAPanel},
                        Case{"a tall screen", kTallScreen}, Case{"a narrow screen", {0, 0, 600, 2000}}}) {
    const PointRect place = FirstWindowPlace(c.usable);
    EXPECT_TRUE(c.usable.Contains(place)) << c.name;
    EXPECT_LE(place.height, c.usable.height * 9 / 10) << c.name;
    // On 1080p this asks for a gap of at least 1080 / 20 - 1 = 53 points; the 1 allows for
    // rounding to whole points.
    EXPECT_GE(place.y - c.usable.y, c.usable.height / 20 - 1) << c.name << ": no room above for the title bar";
    EXPECT_NEAR(static_cast<float>(place.width) / static_cast<float>(place.height), 1080.0f / 2220.0f, 0.01f) << c.name;
    EXPECT_NEAR(place.x + place.width / 2, c.usable.x + c.usable.width / 2, 1) << c.name;
  }
}

TEST(ChooseWindowPlace, KeepsWhereThePlayerLeftItWhileThatIsOnADisplay) {
  struct Case {
    const char* name;
    std::optional<PointRect> saved;
    std::vector<PointRect> displays;
    PointRect expected;
  };
  // A saved size is kept and only the position moves. At y = 600 a 900-point window would end at
  // 1500, so it moves up to 1080 - 900 = 180. A place starting at x = 2000 shares nothing with a
  // display that ends at 1920, so it is dropped.
  const std::vector<Case> cases = {
      {"nothing saved", std::nullopt, {kFullHd}, FirstWindowPlace(kFullHd)},
      {"saved on the display", PointRect{100, 50, 500, 900}, {kFullHd}, {100, 50, 500, 900}},
      {"saved on the second display", PointRect{2000, 100, 800, 1600}, {kFullHd, kTallScreen}, {2000, 100, 800, 1600}},
      {"the second display is gone", PointRect{2000, 100, 800, 1600}, {kFullHd}, FirstWindowPlace(kFullHd)},
      {"left of the display", PointRect{-300, 100, 500, 900}, {kFullHd}, {0, 100, 500, 900}},
      {"partly off the bottom", PointRect{100, 600, 500, 900}, {kFullHd}, {100, 180, 500, 900}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseWindowPlace(c.saved, c.displays), c.expected) << c.name;
}

TEST(WindowPlaceFile, AWrittenPlaceReadsBackAndABadFileReadsAsNone) {
  engine::testing::TempDir dir;
  const auto file = dir.path() / "window.json";
  EXPECT_EQ(ReadWindowPlace(file), std::nullopt) << "no file yet";
  WriteWindowPlace(file, {12, 34, 560, 1100});
  EXPECT_EQ(ReadWindowPlace(file), (PointRect{12, 34, 560, 1100}));
  // The texts fail in turn for syntax, a missing height, a zero width, a string as a number, x +
  // width above the 32-bit maximum, and a width of 2^32 + 1, which would read as 1 if cut to 32
  // bits.
  for (const char* text : {"not json", "{\"x\": 1, \"y\": 2, \"width\": 3}", "{\"x\":1,\"y\":2,\"width\":0,\"height\":5}",
                           "{\"x\":\"1\",\"y\":2,\"width\":3,\"height\":5}",
                           // past any display, where the sums of a place's numbers would overflow
                           "{\"x\":2147483000,\"y\":2,\"width\":1000,\"height\":5}",
                           "{\"x\":1,\"y\":2,\"width\":4294967297,\"height\":5}"}) {
    // The temporary stream closes at the end of this statement, so the text is on file before it
    // is read.
    std::ofstream(file, std::ios::trunc) << text;
    EXPECT_EQ(ReadWindowPlace(file), std::nullopt) << text;
  }
  // mkfifo fails if the path exists, so the regular file has to go first.
  std::filesystem::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  // A plain blocking open of a FIFO waits for the other end, which would hang the test here.
  EXPECT_EQ(ReadWindowPlace(file), std::nullopt) << "a FIFO";
  WriteWindowPlace(file, {12, 34, 560, 1100});  // refused at once, not waited on until someone reads it
  EXPECT_EQ(std::filesystem::status(file).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace app
