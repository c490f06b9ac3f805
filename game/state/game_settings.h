#pragma once
// The authored configuration: general settings with the car list, and the level list. One
// read-only instance of each is shared by every scene; components receive them as settings.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/prefab.h"

namespace game {

/// Kinds of level building blocks.
enum class PrefabsLevel {
  ground = 0,
  slantedgroundleft = 1,
  underground = 2,
  car = 3,
  slantedgroundright = 4,
  winFlag = 5,
  othercars = 6,
  Obstacles = 7,
};

/// One car of the shop, in shop order.
struct ShopCars {
  engine::Prefab carPrefab;             ///< placed at the level's start point
  std::string carSprite_TO_ShowOnShop;  ///< name of the car's shop picture
  int levelNumberToOpen = 1;            ///< current level at which the car becomes available
  int coinCost = 0;
  bool adCost = false;                  ///< unlocked by a rewarded ad instead of coins
};

/// The unit ids of the second ad network, one record per set (production, another platform, test).
struct AdmobId {
  std::string ADMOB_APP_ID;  ///< configured in the network itself; the game does not read it
  std::string ADMOB_INTERTITIAL_AD_ID;
  std::string ADMOB_VIDEO_AD_ID;
  std::string ADMOB_BANNER_AD_ID;
  std::string ADMOB_REWARDED_AD_ID;
  std::string ADMOB_Medium_BANNER_AD_ID;  ///< the medium banner is never created
};

/// The ad networks' key and units: nothing of them is built into the code.
struct AdSettings {
  std::string applovinSdkKey;  ///< the mediation network's SDK key
  std::string interstitialID;
  std::string bannerID;
  std::string mrecID;  ///< a medium-rectangle unit; the game shows none
  std::string rewardedID;
  std::string appOpenAdUnitId;  ///< the second network's app-open unit
  bool enableTestAds = false;   ///< the second network uses TestAdmob_ID
  AdmobId AndroidAdmob_ID;
  AdmobId IosAndroid_ID;  ///< another platform's ids; not read on this one
  AdmobId TestAdmob_ID;
};

struct GeneralGameSettings {
  int MaxLevel = 0;                     ///< levels played in order; past it they are picked at random
  std::string moreGamesLink;
  std::string instagram_username;
  std::string facebook_page_ID;
  std::string gameId;
  std::string InterstitialAdId;
  std::string RewardedAdID;
  std::string BannerAd_ID;
  int showInterstitialAfter_n_lose = 0;  ///< wrap value of the saved loss counter
  bool test_Mode = true;
  std::string click_sound;              ///< name of the button click clip
  std::vector<ShopCars> shopCarsList;
  AdSettings ads;
};

/// One authored level.
struct Level {
  std::string level_name;
  engine::Prefab levelPrefab;  ///< child 0: the car's start point; child 1: the hint (inactive)
};

struct LevelPrefabs {
  std::string name = "prefab";
  PrefabsLevel prefabType = PrefabsLevel::ground;
  engine::Prefab prefabObject;
};

struct ColorToPrefab {
  PrefabsLevel prefabenumName = PrefabsLevel::ground;
  engine::Color color;
};

struct GameLevelSettings {
  std::vector<ColorToPrefab> prefabs_based_onColor;
  std::vector<Level> game_levels;  ///< level number n is element n - 1
  std::vector<LevelPrefabs> DefualtPrefabs;
};

}  // namespace game
