/*
 * Turns two authored JSON files into settings records, one loader for each. Each reader first
 * refuses fields it doesn't know, then reads the ones it needs, so a misspelt name is reported
 * instead of being ignored. Names of cars, levels and blocks become prefabs through lookups the
 * caller supplies. The first problem ends the load with an exception, so a caller never receives
 * half-filled settings.
 */
#include "game/state/settings_loader.h"

#include <array>
#include <utility>

namespace game {
namespace {

// An empty prefab from the lookup is an error placed at the field that named it. `what` serves
// only the message, as in: no car template named "x".
engine::Prefab Resolve(const JsonFields& at, std::string_view key, const PrefabLookup& lookup, std::string_view what) {
  const std::string name = at.String(key);
  engine::Prefab prefab = lookup(name);
  if (!prefab) at.Fail(key, "no " + std::string(what) + " named \"" + name + "\"");
  return prefab;
}

// coinCost is an integer but adCost is a yes-or-no flag, so a number written there is an error.
ShopCars ReadCar(const JsonFields& car, const PrefabLookup& cars) {
  car.RejectUnknownFields({"carPrefab", "carSprite_TO_ShowOnShop", "levelNumberToOpen", "coinCost", "adCost"});
  ShopCars result;
  result.carPrefab = Resolve(car, "carPrefab", cars, "car template");
  result.carSprite_TO_ShowOnShop = car.String("carSprite_TO_ShowOnShop");
  result.levelNumberToOpen = car.Int("levelNumberToOpen");
  result.coinCost = car.Int("coinCost");
  result.adCost = car.Bool("adCost");
  return result;
}

// The values are placed by position, so their order must follow the fields of AdmobId. All of them
// are read as strings, and a swapped pair would still compile.
AdmobId ReadAdmobId(const JsonFields& ids) {
  ids.RejectUnknownFields({"ADMOB_APP_ID", "ADMOB_INTERTITIAL_AD_ID", "ADMOB_VIDEO_AD_ID", "ADMOB_BANNER_AD_ID",
                           "ADMOB_REWARDED_AD_ID", "ADMOB_Medium_BANNER_AD_ID"});
  return {ids.String("ADMOB_APP_ID"),         ids.String("ADMOB_INTERTITIAL_AD_ID"),
          ids.String("ADMOB_VIDEO_AD_ID"),    ids.String("ADMOB_BANNER_AD_ID"),
          ids.String("ADMOB_REWARDED_AD_ID"), ids.String("ADMOB_Medium_BANNER_AD_ID")};
}

// All three id blocks must be present whatever enableTestAds says; the flag is only stored here
// and chooses nothing.
AdSettings ReadAdSettings(const JsonFields& ads) {
  ads.RejectUnknownFields({"applovinSdkKey", "interstitialID", "bannerID", "mrecID", "rewardedID", "appOpenAdUnitId",
                           "enableTestAds", "AndroidAdmob_ID", "IosAndroid_ID", "TestAdmob_ID"});
  AdSettings settings;
  settings.applovinSdkKey = ads.String("applovinSdkKey");
  settings.interstitialID = ads.String("interstitialID");
  settings.bannerID = ads.String("bannerID");
  settings.mrecID = ads.String("mrecID");
  settings.rewardedID = ads.String("rewardedID");
  settings.appOpenAdUnitId = ads.String("appOpenAdUnitId");
  settings.enableTestAds = ads.Bool("enableTestAds");
  settings.AndroidAdmob_ID = ReadAdmobId(ads.Object("AndroidAdmob_ID"));
  settings.IosAndroid_ID = ReadAdmobId(ads.Object("IosAndroid_ID"));
  settings.TestAdmob_ID = ReadAdmobId(ads.Object("TestAdmob_ID"));
  return settings;
}

}  // namespace

// Matches the whole name with its exact case: "winFlag" is found, "winflag" is an error. A new
// kind needs a row here and a larger array size.
PrefabsLevel ReadPrefabsLevel(const JsonFields& at, std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, PrefabsLevel>, 8> kNames = {{
      {"ground", PrefabsLevel::ground},
      {"slantedgroundleft", PrefabsLevel::slantedgroundleft},
      {"underground", PrefabsLevel::underground},
      {"car", PrefabsLevel::car},
      {"slantedgroundright", PrefabsLevel::slantedgroundright},
      {"winFlag", PrefabsLevel::winFlag},
      {"othercars", PrefabsLevel::othercars},
      {"Obstacles", PrefabsLevel::Obstacles},
  }};
  const std::string name = at.String(key);
  for (const auto& [text, kind] : kNames) {
    if (text == name) return kind;
  }
  // Fail never returns, which is why no value follows it.
  at.Fail(key, "unknown building-block kind \"" + name + "\"");
}

// The lookup is used for the shop cars alone; their picture and the click sound stay plain strings
// and aren't checked for existence here.
GeneralGameSettings LoadGeneralGameSettings(const std::filesystem::path& file, const PrefabLookup& cars) {
  const JsonFields root = JsonFields::LoadFile(file);
  root.RejectUnknownFields({"MaxLevel", "moreGamesLink", "instagram_username", "facebook_page_ID", "gameId",
                            "InterstitialAdId", "RewardedAdID", "BannerAd_ID", "showInterstitialAfter_n_lose",
                            "test_Mode", "click_sound", "shopCarsList", "ads"});
  GeneralGameSettings settings;
  settings.MaxLevel = root.Int("MaxLevel");
  settings.moreGamesLink = root.Link("moreGamesLink");
  settings.instagram_username = root.String("instagram_username");
  settings.facebook_page_ID = root.String("facebook_page_ID");
  settings.gameId = root.String("gameId");
  settings.InterstitialAdId = root.String("InterstitialAdId");
  settings.RewardedAdID = root.String("RewardedAdID");
  settings.BannerAd_ID = root.String("BannerAd_ID");
  settings.showInterstitialAfter_n_lose = root.Int("showInterstitialAfter_n_lose");
  // The one optional field at this level. Leaving it out means true, so a file that wants test
  // mode off has to say false.
  settings.test_Mode = root.BoolOr("test_Mode", true);
  settings.click_sound = root.String("click_sound");
  // File order is kept, and the saved "Selected_car" is an index into this list. Reordering or
  // removing entries would make existing saves point at a different car.
  for (const JsonFields& car : root.Array("shopCarsList")) settings.shopCarsList.push_back(ReadCar(car, cars));
  settings.ads = ReadAdSettings(root.Object("ads"));
  // These limits catch values that read without error but can't be used. A missing MaxLevel
  // already fails in Int above, while a 0 is a proper integer and is refused only here.
  if (settings.shopCarsList.empty()) root.Fail("shopCarsList", "needs at least one car");
  if (settings.MaxLevel < 1) root.Fail("MaxLevel", "must be at least 1");
  if (settings.showInterstitialAfter_n_lose < 1) root.Fail("showInterstitialAfter_n_lose", "must be at least 1");
  return settings;
}

// Level names and block names go through separate lookups, so a name known to one isn't found
// through the other unless the caller supplies it in both.
GameLevelSettings LoadGameLevelSettings(const std::filesystem::path& file, const PrefabLookup& levels,
                                        const PrefabLookup& blocks) {
  const JsonFields root = JsonFields::LoadFile(file);
  root.RejectUnknownFields({"prefabs_based_onColor", "game_levels", "DefualtPrefabs"});
  GameLevelSettings settings;
  for (const JsonFields& entry : root.Array("prefabs_based_onColor")) {
    entry.RejectUnknownFields({"prefabenumName", "color"});
    // Braced values are evaluated left to right, so when both fields are bad the kind is the one
    // reported.
    settings.prefabs_based_onColor.push_back({ReadPrefabsLevel(entry, "prefabenumName"), entry.Color("color")});
  }
  for (const JsonFields& entry : root.Array("game_levels")) {
    entry.RejectUnknownFields({"level_name", "levelPrefab"});
    settings.game_levels.push_back({entry.String("level_name"), Resolve(entry, "levelPrefab", levels, "level file")});
  }
  for (const JsonFields& entry : root.Array("DefualtPrefabs")) {
    entry.RejectUnknownFields({"name", "prefabType", "prefabObject"});
    // The entry's name is optional and falls back to "prefab", so names in this list need not be
    // unique. The kind and the object are required.
    settings.DefualtPrefabs.push_back({entry.StringOr("name", "prefab"), ReadPrefabsLevel(entry, "prefabType"),
                                       Resolve(entry, "prefabObject", blocks, "building block")});
  }
  // Only the level list must have an entry; the colour list and the default blocks must be present
  // but may be empty.
  if (settings.game_levels.empty()) root.Fail("game_levels", "needs at least one level");
  return settings;
}

}  // namespace game
