/*
 * Plays a player who leaves the game and comes back, and checks whether that return puts an
 * app-open ad on screen. The fixture lets its AdsWorld settle first, so an ad is already loaded
 * when a test body starts. Results are read from the world's event counts and log and from the
 * manager's state, part of which is static. The last test builds its own world because it needs a
 * network that has no ad to give at first.
 */
#include "game/ads/app_open_ad_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/sdk/ad_network.h"
#include "tests/game/ads/ads_world.h"

namespace game {
namespace {

using testing::AdsWorld;
using testing::kAppOpen;

class AppOpenAdManagerTest : public ::testing::Test {
 protected:
  AppOpenAdManagerTest() { world.Settle(); }
  int AppOpenShows() const { return world.Count(kAppOpen, "shown"); }

  AdsWorld world;
};

TEST_F(AppOpenAdManagerTest, AReturnToTheAppShowsTheLoadedAdAndTheNextOneLoadsWhileItPlays) {
  EXPECT_TRUE(world.appOpen().IsAdAvailable());
  EXPECT_TRUE(world.Logged("End Request  "));
  world.LeaveAndReturn();
  EXPECT_EQ(AppOpenShows(), 1);
  EXPECT_TRUE(AppOpenAdManager::isShowingAd);
  EXPECT_TRUE(world.Logged("AppOpenAd presented."));
  EXPECT_TRUE(world.Logged("AppOpenAd recorded an impression."));
  // One load came from settling, the second was requested while the first ad is still on screen.
  EXPECT_EQ(world.Count(kAppOpen, "load"), 2);

  world.WatchToTheEnd();
  EXPECT_FALSE(AppOpenAdManager::isShowingAd);
  EXPECT_TRUE(world.Logged("AppOpenAd dismissed."));
  EXPECT_TRUE(world.appOpen().ad);  // loaded again after the dismissal
}

TEST_F(AppOpenAdManagerTest, TheEndOfAnAppOpenAdShowsNoOtherHoweverSoonItIsClosed) {
  // The ad is closed both inside and after the one second in which the toggle holds back another
  // show.
  for (double closeAfter : {0.1, 0.9, 1.5}) {
    SCOPED_TRACE(closeAfter);
    // All three rounds share one world, so each measures against its own starting count.
    const int before = AppOpenShows();
    world.LeaveAndReturn();
    world.Seconds(closeAfter);
    world.CloseAd();
    // Waits well past that second, so a show that is merely delayed would be counted too.
    world.Seconds(3);
    EXPECT_EQ(AppOpenShows(), before + 1);
    EXPECT_FALSE(world.AdOnScreen());
  }
}

TEST_F(AppOpenAdManagerTest, TheReturnFromAnotherFullScreenAdShowsNothingButTheNextReturnDoes) {
  world.primary().ShowRewardedAdTest();
  EXPECT_TRUE(AppOpenAdManager::isInterstialAdPresent);
  world.WatchToTheEnd();  // the player comes back from the rewarded ad
  world.Seconds(2);
  EXPECT_FALSE(AppOpenAdManager::isInterstialAdPresent);
  EXPECT_EQ(AppOpenShows(), 0);

  world.LeaveAndReturn();
  EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenAdManagerTest, WithinASecondOfAShowAReturnShowsNothing) {
  world.LeaveAndReturn();
  world.CloseAd();
  ASSERT_FALSE(world.appOpen().toggle);
  world.LeaveAndReturn();
  EXPECT_EQ(AppOpenShows(), 1);
  world.Seconds(1);
  EXPECT_TRUE(world.appOpen().toggle);
  world.LeaveAndReturn();
  EXPECT_EQ(AppOpenShows(), 2);
}

TEST_F(AppOpenAdManagerTest, AnAdLoadedFiveHoursAgoIsStaleYetStillShown) {
  // Ages the loaded ad by 18000 s. The ad stays set while IsAdAvailable turns false, so the show
  // below does not depend on that check.
  world.sdk.Get<engine::Clock>().Advance(5 * 3600.0);
  EXPECT_TRUE(world.appOpen().ad);
  EXPECT_FALSE(world.appOpen().IsAdAvailable());
  world.LeaveAndReturn();
  EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(AppOpenAdManagerTest, AdsSwitchedOffRemotelyShowNoAppOpenAd) {
  Constants::showAllAds = "0";
  world.LeaveAndReturn();
  EXPECT_EQ(AppOpenShows(), 0);
}

TEST(AppOpenAdManagerLoadTest, WithoutAnAdAReturnLogsAndLoadsOne) {
  AdsWorld world({.modes = "primary=fill,secondary=nofill"});
  world.Settle();
  EXPECT_TRUE(world.Logged("Failed to load the ad. (reason: no fill)"));
  // Fill arrives only after the failed load, so the first return still finds no ad and just
  // requests one; the second return shows it.
  world.sdk.Get<engine::SecondaryAds>().SetFill(engine::AdFill::Fill);
  world.LeaveAndReturn();
  EXPECT_TRUE(world.Logged("ad == null"));
  EXPECT_EQ(world.Count(kAppOpen, "shown"), 0);
  world.LeaveAndReturn();
  EXPECT_EQ(world.Count(kAppOpen, "shown"), 1);
}

}  // namespace
}  // namespace game
