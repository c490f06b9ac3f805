/*
 * Checks that general settings and the level list load from JSON into typed structures, and that
 * bad input is refused with a ContentError naming the file and the JSON path. Tests write their
 * text to a file in a temporary directory and hand its path to the loader together with Named, the
 * lookup that turns names into prefabs. The broken cases all start from the one valid text and
 * swap a single fragment, so that fragment is the only difference between a text that loads and
 * one that must fail.
 */
#include "game/state/settings_loader.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// The broken cases look up their fragments here character by character, so spacing and quoting
// matter. If an edit changes a fragment, find returns npos and replace throws std::out_of_range
// instead of testing the loader.
const char* kGoodGeneral = R"({
  "MaxLevel": 5, "moreGamesLink": "https://example.org/dev", "instagram_username": "inkroad",
  "facebook_page_ID": "123", "gameId": "g", "InterstitialAdId": "i", "RewardedAdID": "r", "BannerAd_ID": "b",
  "showInterstitialAfter_n_lose": 3, "test_Mode": false, "click_sound": "click",
  "shopCarsList": [
    {"carPrefab": "jeep", "carSprite_TO_ShowOnShop": "jeep", "levelNumberToOpen": 1, "coinCost": 0, "adCost": false},
    {"carPrefab": "van", "carSprite_TO_ShowOnShop": "van", "levelNumberToOpen": 4, "coinCost": 300, "adCost": true}
  ],
  "ads": {
    "applovinSdkKey": "key", "interstitialID": "i", "bannerID": "b", "mrecID": "m", "rewardedID": "r",
    "appOpenAdUnitId": "open", "enableTestAds": true,
    "AndroidAdmob_ID": {"ADMOB_APP_ID": "app", "ADMOB_INTERTITIAL_AD_ID": "ai", "ADMOB_VIDEO_AD_ID": "av",
                        "ADMOB_BANNER_AD_ID": "ab", "ADMOB_REWARDED_AD_ID": "ar", "ADMOB_Medium_BANNER_AD_ID": "am"},
    "IosAndroid_ID": {"ADMOB_APP_ID": "", "ADMOB_INTERTITIAL_AD_ID": "", "ADMOB_VIDEO_AD_ID": "",
                      "ADMOB_BANNER_AD_ID": "", "ADMOB_REWARDED_AD_ID": "", "ADMOB_Medium_BANNER_AD_ID": ""},
    "TestAdmob_ID": {"ADMOB_APP_ID": "test-app", "ADMOB_INTERTITIAL_AD_ID": "ti", "ADMOB_VIDEO_AD_ID": "tv",
                     "ADMOB_BANNER_AD_ID": "tb", "ADMOB_REWARDED_AD_ID": "tr", "ADMOB_Medium_BANNER_AD_ID": "tm"}
  }
})";

class SettingsFile : public ::testing::Test {
 protected:
  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the loader opens it. A second call in the same test overwrites the first text.
  std::filesystem::path Write(const std::string& text) {
    std::ofstream(file_) << text;
    return file_;
  }
  // Serves as the lookup for car templates, level files and default prefabs alike. A name outside
  // these four yields a default-constructed prefab, which the loader must report as not found:
  // that is how "bus" and "404.json" fail.
  static engine::Prefab Named(const std::string& name) {
    return name == "jeep" || name == "van" || name == "001.json" || name == "ground" ? engine::Prefab(name, {})
                                                                                     : engine::Prefab();
  }
  engine::testing::TempDir dir_;
  // Must stay declared after dir_, because members are initialised in declaration order and this
  // path is built from it.
  std::filesystem::path file_ = dir_.path() / "settings.json";
};

TEST_F(SettingsFile, ReadsEveryGeneralField) {
  const GeneralGameSettings settings = LoadGeneralGameSettings(Write(kGoodGeneral), Named);
  EXPECT_EQ(settings.MaxLevel, 5);
  EXPECT_EQ(settings.showInterstitialAfter_n_lose, 3);
  EXPECT_FALSE(settings.test_Mode);
  // Stops the test here on a wrong size, since the checks below index the second car. That car's
  // 4, 300 and true also differ from the jeep's 1, 0 and false, so mixed-up entries would show.
  ASSERT_EQ(settings.shopCarsList.size(), 2u);
  EXPECT_EQ(settings.shopCarsList[1].carPrefab.name(), "van");
  EXPECT_EQ(settings.shopCarsList[1].levelNumberToOpen, 4);
  EXPECT_EQ(settings.shopCarsList[1].coinCost, 300);
  EXPECT_TRUE(settings.shopCarsList[1].adCost);
  EXPECT_EQ(settings.ads.applovinSdkKey, "key");
  EXPECT_EQ(settings.ads.appOpenAdUnitId, "open");
  EXPECT_TRUE(settings.ads.enableTestAds);
  EXPECT_EQ(settings.ads.AndroidAdmob_ID.ADMOB_REWARDED_AD_ID, "ar");
  EXPECT_EQ(settings.ads.TestAdmob_ID.ADMOB_VIDEO_AD_ID, "tv");
}

// One edit of kGoodGeneral: the first occurrence of `find` becomes `replace`. An empty `replace`
// deletes the fragment.
struct BrokenGeneral {
  const char* what;
  const char* find;
  const char* replace;
  const char* error;  ///< the JSON path and problem the message must name
};
// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// BrokenGeneral. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenGeneral& broken, std::ostream* os) { *os << broken.what; }

class BrokenGeneralSettings : public SettingsFile, public ::testing::WithParamInterface<BrokenGeneral> {};

TEST_P(BrokenGeneralSettings, NameTheFileAndTheJsonPath) {
  std::string text = kGoodGeneral;
  const BrokenGeneral& broken = GetParam();
  // Only the first match is replaced, so a fragment has to be unique or come first. "missing
  // field", for example, cuts 15 characters, the trailing comma and space included, which leaves
  // the JSON well formed.
  text.replace(text.find(broken.find), std::string(broken.find).size(), broken.replace);
  try {
    LoadGeneralGameSettings(Write(text), Named);
    // Reached only when the loader accepts the broken text. FAIL records the failure and returns;
    // an exception of a type other than ContentError passes the handler and fails the test as
    // well.
    FAIL() << broken.what << ": no error";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr(file_.string())) << broken.what;
    EXPECT_THAT(error.what(), HasSubstr(broken.error)) << broken.what;
  }
}

// Misspelling a key also leaves the right key missing, and the expected message is the one about
// the unknown key. "no cars" closes the list early and gives the old entries to "x", so the text
// stays valid JSON and the complaint is about "x", not the empty list. 1e400 exceeds the largest
// double, about 1.8e308, and is reported as invalid JSON at its path, whereas 18446744073709551615
// is 2^64 - 1, valid JSON but too large for an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenGeneralSettings,
    ::testing::Values(BrokenGeneral{"missing field", "\"MaxLevel\": 5, ", "", "$.MaxLevel: missing"},
                      BrokenGeneral{"wrong type", "\"coinCost\": 300", "\"coinCost\": \"300\"",
                                    "$.shopCarsList[1].coinCost: expected an integer"},
                      BrokenGeneral{"unknown field", "\"gameId\": \"g\"", "\"gameID\": \"g\"", "$.gameID: unknown field"},
                      BrokenGeneral{"unknown car", "\"carPrefab\": \"van\"", "\"carPrefab\": \"bus\"",
                                    "$.shopCarsList[1].carPrefab: no car template named \"bus\""},
                      BrokenGeneral{"bad JSON", "\"MaxLevel\": 5,", "\"MaxLevel\": 5,,", "not valid JSON"},
                      BrokenGeneral{"missing ad unit", "\"rewardedID\": \"r\",", "", "$.ads.rewardedID: missing"},
                      BrokenGeneral{"misspelt ad unit", "\"ADMOB_VIDEO_AD_ID\": \"tv\"",
                                    "\"ADMOB_VIDEO_ID\": \"tv\"", "$.ads.TestAdmob_ID.ADMOB_VIDEO_ID: unknown field"},
                      BrokenGeneral{"no cars", "\"shopCarsList\": [", "\"shopCarsList\": [], \"x\": [",
                                    "$.x: unknown field"},
                      BrokenGeneral{"a link to a local file", "\"https://example.org/dev\"", "\"file:///etc/passwd\"",
                                    "$.moreGamesLink: expected a link starting with https://"},
                      BrokenGeneral{"a number beyond a double", "\"coinCost\": 300", "\"coinCost\": 1e400",
                                    "$.shopCarsList[1].coinCost: not valid JSON"},
                      BrokenGeneral{"an integer beyond an int", "\"coinCost\": 300",
                                    "\"coinCost\": 18446744073709551615", "$.shopCarsList[1].coinCost: expected an integer"},
                      BrokenGeneral{"a key given twice", "\"coinCost\": 300", "\"coinCost\": 300, \"coinCost\": 30",
                                    "$.shopCarsList[1].coinCost: the key \"coinCost\" is given twice in one object"}));

TEST_F(SettingsFile, ReadsTheLevelListWithItsTemplates) {
  const GameLevelSettings levels = LoadGameLevelSettings(
      Write(R"({"prefabs_based_onColor": [{"prefabenumName": "winFlag", "color": "#FF000080"}],
                "game_levels": [{"level_name": "First gap", "levelPrefab": "001.json"}],
                "DefualtPrefabs": [{"prefabType": "ground", "prefabObject": "ground"}]})"),
      Named, Named);
  ASSERT_EQ(levels.game_levels.size(), 1u);
  EXPECT_EQ(levels.game_levels[0].levelPrefab.name(), "001.json");
  EXPECT_EQ(levels.prefabs_based_onColor[0].prefabenumName, PrefabsLevel::winFlag);
  // The colour is written as RRGGBBAA, so the last pair, 80 hex or 128, is the alpha: 128 / 255,
  // about 0.502.
  EXPECT_FLOAT_EQ(levels.prefabs_based_onColor[0].color.a, 128.0f / 255.0f);
  // The JSON entry has no name key, so a missing name is accepted here and reads as "prefab".
  EXPECT_EQ(levels.DefualtPrefabs[0].name, "prefab");
}

TEST_F(SettingsFile, RefusesAnUnknownLevelFile) {
  EXPECT_THROW(
      {
        try {
          // The two other lists are present but empty, which leaves the unknown level file as the
          // thing to complain about.
          LoadGameLevelSettings(Write(R"({"prefabs_based_onColor": [], "DefualtPrefabs": [],
                                          "game_levels": [{"level_name": "x", "levelPrefab": "404.json"}]})"),
                                Named, Named);
        } catch (const ContentError& error) {
          EXPECT_THAT(error.what(), HasSubstr("$.game_levels[0].levelPrefab: no level file named \"404.json\""));
          // Passes the exception on to EXPECT_THROW, which checks its type. Without this the
          // handler would swallow it and the outer check would fail.
          throw;
        }
      },
      ContentError);
}

}  // namespace
}  // namespace game
