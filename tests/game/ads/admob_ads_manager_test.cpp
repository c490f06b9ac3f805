/*
 * Drives the second network's ad manager, mostly through its MediationHandler interface, and
 * checks it from three sides: the load statuses, the ad events recorded for a unit, and the log
 * lines. A request goes out during the call and its answer comes back over later frames, so the
 * tests run frames between a request and its final result. The statuses and several flags are
 * static and outlive a world; constructing an AdsWorld resets them, which keeps one test's ads
 * from showing up in the next.
 */
#include "game/ads/admob_ads_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/network.h"
#include "engine/sdk/ad_network.h"
#include "tests/game/ads/ads_world.h"

namespace game {
namespace {

using testing::AdsWorld;
using testing::kAdmobBanner;
using testing::kAdmobInterstitial;
using testing::kAdmobRewarded;
using testing::kAdmobVideo;

// The cast is unchecked, so it relies on the world's handler instance being an AdmobAdsManager.
AdmobAdsManager& Admob(AdsWorld& world) { return static_cast<AdmobAdsManager&>(world.secondary()); }

TEST(AdmobAdsManagerTest, StartsWithTheTestIdsThenLoadsTheSmallBannerAndTheRewardedAd) {
  AdsWorld world;
  world.Settle();
  AdmobAdsManager& admob = Admob(world);
  EXPECT_TRUE(admob.isAdmobInitialized);
  EXPECT_EQ(admob.ADMOB_ID.ADMOB_REWARDED_AD_ID, kAdmobRewarded);
  EXPECT_TRUE(admob.IsRewardedAdReady());
  EXPECT_TRUE(admob.IsSmallBannerReady());
  EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::Loaded);
  EXPECT_EQ(MediationHandler::sbAdStatus, AdLoadingStatus::Loaded);
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NotLoaded);
  const auto designs = world.Texts("design");
  for (const char* id : {"Admob:Initializing", "Admob:Initialized", "Admob:rad:LoadRequest", "Admob:rad:Loaded",
                         "Admob:smallBanner:LoadRequest", "Admob:smallBanner:Loaded"}) {
    EXPECT_NE(std::find(designs.begin(), designs.end(), id), designs.end()) << id;
  }
  // The start's two milestones are events only; every other milestone is also a log line.
  EXPECT_FALSE(world.Logged("GG >> Admob:Initialized"));
  EXPECT_TRUE(world.Logged("GG >> Admob:rad:Loaded"));
}

TEST(AdmobAdsManagerTest, HandlersChangeTheStatusAtTheFrameAfterTheNetworkAnswers) {
  AdsWorld world;
  world.Settle();
  world.secondary().LoadInterstitial();
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loading);
  world.secondary().LoadInterstitial();  // refused while loading
  EXPECT_EQ(world.Count(kAdmobInterstitial, "load"), 1);
  while (world.Count(kAdmobInterstitial, "loaded") == 0) world.Frames(1);
  // The loop above stops on the very frame the loaded event was recorded, and the status still
  // reads Loading there. Settling instead of stepping single frames would jump over that gap.
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loading);
  world.Frames(1);
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loaded);
}

TEST(AdmobAdsManagerTest, TheFullScreenKindsTakeTurnsAndAShownInterstitialLeavesItsObjectUnloaded) {
  AdsWorld world;
  world.Settle();
  MediationHandler& handler = world.secondary();
  handler.LoadAd();
  world.Settle();
  ASSERT_TRUE(handler.IsInterstitialAdReady());
  handler.ShowAd();
  // Two frames let the show arrive while the ad is still far from its end.
  world.Frames(2);
  EXPECT_TRUE(Constants::isAdPlaying);
  world.WatchToTheEnd();
  EXPECT_FALSE(Constants::isAdPlaying);
  EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NotLoaded);
  // The finished interstitial leaves this flag false, and the LoadAd that follows picks the video.
  EXPECT_FALSE(Constants::showInterstitial);

  // The next scene start loads the video; the interstitial stays unloaded, so the level-end
  // fallback (which asks for a ready interstitial) shows nothing more in this run.
  handler.LoadAd();
  world.Settle();
  EXPECT_TRUE(handler.IsVideoAdReady());
  EXPECT_FALSE(handler.IsInterstitialAdReady());
  EXPECT_EQ(world.Count(kAdmobInterstitial, "load"), 1);
  EXPECT_EQ(world.Count(kAdmobVideo, "load"), 1);
}

TEST(AdmobAdsManagerTest, WithAdsSwitchedOffOnlyTheRewardedAdLoads) {
  AdsWorld world(testing::WithAdsStatusOff());
  world.Settle();
  // These calls go straight to the handler, so the refusal has to come from the manager itself and
  // not from a caller that looks at the ads status first.
  world.secondary().LoadInterstitial();
  world.secondary().LoadVideo();
  world.secondary().ShowSmallBanner(engine::BannerPosition::Bottom);
  world.Settle();
  for (const char* unit : {kAdmobInterstitial, kAdmobVideo, kAdmobBanner}) EXPECT_EQ(world.Count(unit, "load"), 0) << unit;
  EXPECT_TRUE(world.secondary().IsRewardedAdReady());
}

TEST(AdmobAdsManagerTest, ARewardedLoadFailureIsNotRetriedUntilARewardedAdOfItsOwnCloses) {
  AdsWorld world({.modes = "primary=fill,secondary=nofill"});
  world.Settle();
  EXPECT_EQ(MediationHandler::rAdStatus, AdLoadingStatus::NoInventory);
  EXPECT_TRUE(world.Logged("GG >> Admob:rad:NoInventory :: no fill"));
  world.sdk.Get<engine::SecondaryAds>().SetFill(engine::AdFill::Fill);
  // The network fills again from here on, so a retry within these 120 s would succeed and raise
  // the load count. The single load counted below is the one that failed at the start.
  world.Seconds(120);
  EXPECT_FALSE(world.secondary().IsRewardedAdReady());
  EXPECT_EQ(world.Count(kAdmobRewarded, "load"), 1);
}

TEST(AdmobAdsManagerTest, ARewardedAdWatchedToItsEndRewardsThenLoadsTheNextOne) {
  AdsWorld world;
  world.Settle();
  int rewards = 0;
  world.secondary().ShowRewardedVideo(MediationHandler::RewardUserDelegate([&rewards] { ++rewards; }));
  // Set within the show call itself: no frame has run since.
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  world.WatchToTheEnd();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(world.Logged("GG >> give reward to user after watching rAd"));
  EXPECT_TRUE(world.secondary().IsRewardedAdReady());
  // One load from the start, one after the shown ad closed.
  EXPECT_EQ(world.Count(kAdmobRewarded, "load"), 2);
}

TEST(AdmobAdsManagerTest, WithoutADeviceNetworkLoadsReturnSilently) {
  AdsWorld world;
  world.Settle();
  // The start's loads are already answered by now, so only the interstitial request below meets
  // the missing network.
  world.sdk.Get<engine::Network>().SetReachable(false);
  world.secondary().LoadInterstitial();
  world.Settle();
  EXPECT_EQ(world.Count(kAdmobInterstitial, "load"), 0);
  EXPECT_FALSE(world.Logged("GG >> Admob:iad:LoadRequest"));
}

TEST(AdmobAdsManagerTest, TheSmallBannerShowsWhereAskedAndTheMediumBannerNeverReachesTheNetwork) {
  AdsWorld world;
  world.Settle();
  world.secondary().ShowSmallBanner(engine::BannerPosition::Bottom);
  world.Settle();
  EXPECT_TRUE(world.sdk.Get<engine::SecondaryAds>().isBannerShowing(kAdmobBanner));
  world.secondary().HideSmallBannerEvent();
  world.Settle();
  EXPECT_FALSE(world.sdk.Get<engine::SecondaryAds>().isBannerShowing(kAdmobBanner));

  world.secondary().ShowMediumBanner(engine::BannerPosition::BottomLeft);
  world.Settle();
  EXPECT_TRUE(world.Logged("GG >> Admob:mediumBanner:LoadRequest"));
  // The name has to match the medium banner unit in TestAdSettings, or the count would be 0 for
  // the wrong reason.
  EXPECT_EQ(world.Count("admob-medium", "load"), 0);
}

}  // namespace
}  // namespace game
