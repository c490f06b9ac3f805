/*
 * Builds the three ad objects in a scene and copies the configured key and unit ids into their
 * components. It makes no SDK call itself; the components do that in their own start-up.
 */
#include "game/ads/ads_objects.h"

#include "engine/object/object.h"
#include "game/ads/admob_ads_manager.h"
#include "game/ads/ads_manager.h"
#include "game/ads/app_open_ad_manager.h"

namespace game {

// Doesn't look for earlier copies: each call creates three new objects, and AdsManager and
// AppOpenAdManager settle duplicates in Awake through ClaimSingleInstance.
void AddAdsObjects(engine::Scene& scene, const AdSettings& settings) {
  auto& primary = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
  primary.applovinSdkKey = settings.applovinSdkKey;
  primary.interstitialID = settings.interstitialID;
  primary.bannerID = settings.bannerID;
  primary.mrecID = settings.mrecID;
  primary.rewardedID = settings.rewardedID;

  scene.CreateObject("AppOpenAdManager").AddComponent<AppOpenAdManager>().AD_UNIT_ID = settings.appOpenAdUnitId;

  auto& secondary = scene.CreateObject("AdmobAdsManager").AddComponent<AdmobAdsManager>();
  secondary.enableTestAds = settings.enableTestAds;
  secondary.AndroidAdmob_ID = settings.AndroidAdmob_ID;
  secondary.IosAndroid_ID = settings.IosAndroid_ID;
  secondary.TestAdmob_ID = settings.TestAdmob_ID;
}

}  // namespace game
