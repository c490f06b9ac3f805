/*
 * Checks the reader of the shop price file by writing JSON into a temporary directory and loading
 * it with the expected item counts. One test reads a good file and looks at the prices in order.
 * The other makes one edit at a time to that same text and checks that the error names the file,
 * the JSON path and the reason.
 */
#include "game/shop/shop_settings.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/state/json_fields.h"
#include "tests/support/temp_dir.h"

namespace game {
namespace {

constexpr const char* kGood = R"({
  "lineSkins": [{"coinCost": 0, "adCost": false}, {"coinCost": 150, "adCost": false}],
  "pages": [{"coinCost": 0, "adCost": false}, {"coinCost": 0, "adCost": true}, {"coinCost": 600, "adCost": false}]
})";

// kGood prices as many items as this game has pictures for.
constexpr std::size_t kLineSkins = 2, kPages = 3;

class ShopSettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const auto file = dir_.path() / "shop_settings.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller opens the file. Each call overwrites the previous text.
    std::ofstream(file) << text;
    return file;
  }
  /// The message of the error reading `text`, or empty when it reads.
  std::string ErrorOf(const std::string& text) {
    // Catches only ContentError; an exception of another type escapes and fails the test.
    try {
      LoadShopSettings(Write(text), kLineSkins, kPages);
      return {};
    } catch (const ContentError& error) {
      return error.what();
    }
  }

  engine::testing::TempDir dir_;
};

TEST_F(ShopSettingsTest, ReadsOnePricePerSkinAndPageInOrder) {
  const ShopSettings settings = LoadShopSettings(Write(kGood), kLineSkins, kPages);
  ASSERT_EQ(settings.lineSkins.size(), 2u);
  EXPECT_EQ(settings.lineSkins[1].coinCost, 150);
  ASSERT_EQ(settings.pages.size(), 3u);
  EXPECT_TRUE(settings.pages[1].adCost);
  EXPECT_EQ(settings.pages[2].coinCost, 600);
}

TEST_F(ShopSettingsTest, AMissingOrUnusablePriceNamesTheFileAndWhereItIs) {
  // Each row swaps the first occurrence of from in kGood for to. An empty to deletes the piece, as
  // when a coinCost goes missing.
  const struct {
    std::string from, to, path, says;
  } rows[] = {
      {R"("coinCost": 150)", R"("coinCost": -150)", "$.lineSkins[1].coinCost", "negative"},
      {R"("coinCost": 150, )", "", "$.lineSkins[1].coinCost", "missing"},
      {R"("adCost": true)", R"("adCost": "yes")", "$.pages[1].adCost", "true or false"},
      {R"("pages")", R"("backgrounds")", "$.backgrounds", "unknown"},
      // A price for an item the game has no picture of, and an item without a price.
      {R"(150, "adCost": false})", R"(150, "adCost": false}, {"coinCost": 10, "adCost": false})",
       "$.lineSkins[2]", "2 line skins the game has pictures for"},
      {R"(, {"coinCost": 600, "adCost": false})", "", "$.pages", "2 entries for the 3 pages"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    std::string text = kGood;
    // from must occur in kGood: otherwise find gives npos and replace throws std::out_of_range.
    text.replace(text.find(row.from), row.from.size(), row.to);
    const std::string error = ErrorOf(text);
    EXPECT_NE(error.find("shop_settings.json"), std::string::npos) << error;
    // The colon pins the end of the path, so "$.pages:" is not satisfied by an error about
    // "$.pages[1].adCost".
    EXPECT_NE(error.find(row.path + ":"), std::string::npos) << error;
    EXPECT_NE(error.find(row.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace game
