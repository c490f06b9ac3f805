/*
 * Checks that the shell settings load from a JSON file and that a bad file raises a ContentError
 * naming the file and the place of the faulty value. Each text is written to a temporary folder
 * and loaded from there. The failing cases are made by changing one spot in the good text.
 */
#include "game/shell/shell_settings.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/state/json_fields.h"
#include "tests/support/temp_dir.h"

namespace game {
namespace {

// The rows of the failing test search this text for exact pieces, spacing included. A piece that
// is not found makes find return npos, and replace then throws.
constexpr const char* kGood = R"({
  "links": {"privacyPolicy": "https://p.test/", "storeDetailsPage": "https://s.test/?id=",
            "instagramProfile": "https://i.test/", "facebookPage": "https://f.test/"},
  "MaxFPSRate": 60, "menuLevelCount": 100
})";

class ShellSettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const auto file = dir_.path() / "shell_settings.json";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(file) << text;
    return file;
  }
  /// The message of the error reading `text`, or empty when it reads.
  std::string ErrorOf(const std::string& text) {
    try {
      LoadShellSettings(Write(text));
      return {};
    } catch (const ContentError& error) {
      return error.what();
    }
  }

  engine::testing::TempDir dir_;
};

TEST_F(ShellSettingsTest, ReadsTheLinksFrameRateAndLevelListLength) {
  const ShellSettings settings = LoadShellSettings(Write(kGood));
  EXPECT_EQ(settings.links.privacyPolicy, "https://p.test/");
  EXPECT_EQ(settings.links.storeDetailsPage, "https://s.test/?id=");
  EXPECT_EQ(settings.links.instagramProfile, "https://i.test/");
  EXPECT_EQ(settings.links.facebookPage, "https://f.test/");
  EXPECT_EQ(settings.MaxFPSRate, 60);
  EXPECT_EQ(settings.menuLevelCount, 100);
}

TEST_F(ShellSettingsTest, AMissingOrUnusableValueNamesTheFileAndWhereItIs) {
  const struct {
    // The renamed key leaves `facebook` unknown and `facebookPage` missing; the expected path
    // begins both, so a report of either one matches.
    std::string from, to, path;
  } rows[] = {
      {R"("privacyPolicy": "https://p.test/", )", "", "$.links.privacyPolicy"},
      {R"("facebookPage")", R"("facebook")", "$.links.facebook"},
      {R"("MaxFPSRate": 60)", R"("MaxFPSRate": 0)", "$.MaxFPSRate"},
      {R"("menuLevelCount": 100)", R"("menuLevelCount": "many")", "$.menuLevelCount"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    std::string text = kGood;
    text.replace(text.find(row.from), row.from.size(), row.to);
    const std::string error = ErrorOf(text);
    EXPECT_NE(error.find("shell_settings.json"), std::string::npos) << error;
    EXPECT_NE(error.find(row.path), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace game
