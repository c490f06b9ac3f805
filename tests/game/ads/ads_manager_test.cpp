/*
 * Runs the primary network's ad facade against a simulated network whose fill can be switched in
 * mid-run, and checks it by the recorded events, their game times and the log. Waits are measured
 * in game time, so a minute's delay costs only the frames to step through it. The retry test lets
 * the start settle with fill on, because an ad loaded then can still be shown after the fill is
 * taken away; its failure to reload afterwards is what starts the rewarded unit's retries.
 */
#include "game/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/sdk/ad_network.h"
#include "tests/game/ads/ads_world.h"

namespace game {
namespace {

using testing::AdsWorld;
using testing::kBanner;
using testing::kInterstitial;
using testing::kRewarded;

/// The delays between each failed load of `unit` and the load that follows it.
std::vector<double> RetryDelays(const AdsWorld& world, const std::string& unit) {
  const auto failed = world.TimesOf(unit, "failed");
  const auto loads = world.TimesOf(unit, "load");
  std::vector<double> delays;
  // Events are recorded in time order, so the first load later than a failure is the one that
  // followed it. Rounding to a tenth absorbs the frame steps: a failure at 10.00 and a load at
  // 12.02 give 2. A failure with no load after it yet adds nothing.
  for (double failure : failed) {
    for (double load : loads) {
      if (load > failure) {
        delays.push_back(std::round((load - failure) * 10.0) / 10.0);
        break;
      }
    }
  }
  return delays;
}

TEST(AdsManagerTest, StartsTheSdkWithItsKeyThenLoadsTheRewardedAdAndTheBanner) {
  AdsWorld world;
  world.Settle();
  EXPECT_EQ(world.sdk.Get<engine::PrimaryAds>().sdkKey(), "test-sdk-key");
  EXPECT_TRUE(world.primary().IsRewardedAdReady());
  EXPECT_TRUE(world.primary().IsBannerReady());
  EXPECT_EQ(world.Count(kInterstitial, "load"), 0);  // set up by the level flow at scene start
  EXPECT_TRUE(world.Logged("GG >> Load Rewarded Ad Called"));
  EXPECT_TRUE(world.Logged("GG >> Rewarded Ad Loaded"));
  EXPECT_TRUE(world.Logged("GG >> Banner Ad Loaded"));

  world.primary().InitializeInterstitialAds();
  world.Settle();
  EXPECT_TRUE(world.primary().IsInterstitialReady());
  world.primary().InitializeInterstitialAds();  // every scene start asks again
  // The second call finds the unit loaded, so it leaves this line and sends no request.
  EXPECT_TRUE(world.Logged("GG >> Interstitial already Loaded!"));
  EXPECT_EQ(world.Count(kInterstitial, "load"), 1);
}

TEST(AdsManagerTest, OneFacadeLivesAcrossSceneLoadsAndLaterCopiesGiveWay) {
  AdsWorld world;
  AdsManager* first = &world.primary();
  world.LoadScene("gameScene");
  world.LoadScene("gameScene");
  EXPECT_EQ(&world.primary(), first);
  EXPECT_EQ(world.sdk.engine.world().FindObjectsOfType<AdsManager>().size(), 1u);
  EXPECT_EQ(world.sdk.engine.world().FindObjectsOfType<AppOpenAdManager>().size(), 1u);
  EXPECT_EQ(world.sdk.engine.world().FindObjectsOfType<MediationHandler>().size(), 1u);
  world.Settle();
  // Each scene brings its own copy of the ad objects; a copy that began loading before it gave way
  // would raise this above 1.
  EXPECT_EQ(world.Count(kRewarded, "load"), 1);
}

TEST(AdsManagerTest, FailedLoadsRetryAfterDoublingDelaysSharedByBothUnitsAndASuccessStartsOver) {
  AdsWorld world;
  world.Settle();
  ASSERT_TRUE(world.primary().IsRewardedAdReady());
  auto& network = world.sdk.Get<engine::PrimaryAds>();
  network.SetFill(engine::AdFill::NoFill);

  world.primary().InitializeInterstitialAds();
  // The waits add up to 62 s, and the extra second covers the network's answers. The load made
  // after the 32 s wait has no later load yet, so the list ends at five delays.
  world.Seconds(2 + 4 + 8 + 16 + 32 + 1);  // five failures
  EXPECT_EQ(RetryDelays(world, kInterstitial), (std::vector<double>{2, 4, 8, 16, 32}));

  // The rewarded unit's failure after its ad was watched waits as long as the next interstitial
  // retry would have: the count is shared.
  world.primary().ShowRewardedAdTest();
  world.WatchToTheEnd();
  world.Seconds(64 + 1);
  EXPECT_EQ(RetryDelays(world, kRewarded), (std::vector<double>{64}));
  world.Seconds(64);
  // A second wait of 64 s in a row shows that the doubling stops there.
  EXPECT_EQ(RetryDelays(world, kRewarded), (std::vector<double>{64, 64}));

  // A load of either unit makes the next failure wait 2 s again.
  network.SetFill(engine::AdFill::Fill);
  // No pending wait is longer than 64 s, so a retry falls within this time and finds the network
  // filling.
  world.Seconds(64 + 1);
  ASSERT_TRUE(world.primary().IsRewardedAdReady() || world.primary().IsInterstitialReady());
  EXPECT_EQ(world.primary().retryAttempt, 0);
  network.SetFill(engine::AdFill::NoFill);
  world.primary().ShowRewardedAdTest();
  world.WatchToTheEnd();
  world.Seconds(3);
  EXPECT_EQ(RetryDelays(world, kRewarded).back(), 2);
}

TEST(AdsManagerTest, WithAdsSwitchedOffNoInterstitialOrBannerIsSetUpButRewardedAdsStillPlay) {
  AdsWorld world(testing::WithAdsStatusOff());
  world.Settle();
  world.primary().InitializeInterstitialAds();
  world.primary().InitializeBannerAds();
  world.primary().ShowBanner();
  world.primary().ShowInterstitial();
  world.Settle();
  EXPECT_EQ(world.Count(kInterstitial, "load"), 0);
  EXPECT_EQ(world.Count(kBanner, "load"), 0);
  EXPECT_EQ(world.Count(kBanner, "show"), 0);
  EXPECT_FALSE(world.AdOnScreen());

  ASSERT_TRUE(world.primary().IsRewardedAdReady());
  world.primary().ShowRewardedAdTest();
  world.WatchToTheEnd();
  EXPECT_TRUE(world.Logged("GG >> Reward Given Successfully!"));
}

TEST(AdsManagerTest, TheRewardComesOnlyWhenTheAdPlaysToItsEndAndTheUnitLoadsAgainAfterIt) {
  for (bool watchToTheEnd : {true, false}) {
    SCOPED_TRACE(watchToTheEnd ? "watched" : "closed early");
    AdsWorld world;
    world.Settle();
    int rewards = 0;
    world.primary().ShowRewardedAd(AdsManager::RewardUserDelegate([&rewards] { ++rewards; }));
    world.Seconds(world.adSeconds() / 2);
    EXPECT_EQ(rewards, 0);
    if (watchToTheEnd) {
      // Half the ad has already played; this runs a full length more, well past the end.
      world.WatchToTheEnd();
    } else {
      world.CloseAd();
    }
    EXPECT_EQ(rewards, watchToTheEnd ? 1 : 0);
    EXPECT_TRUE(world.Logged("GG >> Rewarded Ad Closed"));
    // The reload follows the close and not the reward, so the unit is ready again in both cases.
    EXPECT_TRUE(world.primary().IsRewardedAdReady());
  }
}

TEST(AdsManagerTest, ABannerThatFailsToLoadIsNotReadyAndIsNotRetried) {
  AdsWorld world({.modes = "primary=offline,secondary=fill"});
  world.Seconds(10);
  EXPECT_FALSE(world.primary().IsBannerReady());
  // Ten seconds outlast the first two retry waits of 2 and 4 s, so a banner that shared those
  // retries would have loaded again by now.
  EXPECT_EQ(world.Count(kBanner, "load"), 1);
  EXPECT_TRUE(world.Logged("GG >> Banner Ad Failed To Load no network connection"));

  world.sdk.Get<engine::PrimaryAds>().SetFill(engine::AdFill::Fill);
  world.primary().InitializeBannerAds();  // the level flow's banner routine asks again
  world.Settle();
  EXPECT_TRUE(world.primary().IsBannerReady());
  world.primary().ShowBanner();
  world.Settle();
  EXPECT_TRUE(world.sdk.Get<engine::PrimaryAds>().isBannerShowing(kBanner));
}

}  // namespace
}  // namespace game
