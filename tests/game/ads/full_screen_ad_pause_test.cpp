// A phone pauses the game under a full-screen ad: the level stands still while any of them is
// up (interstitial, video, rewarded or app-open, of either network) and runs on once it closes.

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/game/ads/ads_world.h"

namespace game {
namespace {

using testing::AdsWorld;

// One way to bring up a full-screen ad. `show` also does any loading its ad needs beforehand, so
// the test body is the same for each kind.
struct FullScreenAd {
  const char* name;
  std::function<void(AdsWorld&)> show;
  // Makes gtest print a failing case by its name instead of as raw bytes.
  friend void PrintTo(const FullScreenAd& ad, std::ostream* out) { *out << ad.name; }
};

class FullScreenAdPauseTest : public ::testing::TestWithParam<FullScreenAd> {
 protected:
  // The engine's game time, which can stand still while world.Seconds() goes on advancing the ad.
  double gameTime() { return world.sdk.engine.time().time; }

  AdsWorld world;
};

TEST_P(FullScreenAdPauseTest, GameTimeStandsStillWhileTheAdIsUpAndRunsOnAfterIt) {
  world.LoadScene("gameScene");
  world.Settle();
  GetParam().show(world);
  world.Settle();
  // Without an ad on screen the time comparison below would say nothing, so the test stops here.
  ASSERT_TRUE(world.AdOnScreen());
  const double shownAt = gameTime();
  // Half the ad's length keeps the ad up for the whole measurement.
  world.Seconds(world.adSeconds() / 2);
  EXPECT_DOUBLE_EQ(gameTime(), shownAt) << "the level goes on behind the ad";

  world.WatchToTheEnd();
  world.Settle();
  ASSERT_FALSE(world.AdOnScreen());
  const double closedAt = gameTime();
  world.Seconds(1);
  // A paused clock must not move at all, hence the near-exact comparison above; a running one may
  // differ by a millisecond from the second asked for.
  EXPECT_NEAR(gameTime() - closedAt, 1.0, 1e-3) << "the level runs on after the ad";
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ads, FullScreenAdPauseTest,
    ::testing::Values(FullScreenAd{"PrimaryInterstitial",
                                   [](AdsWorld& world) {
                                     // Interstitials are loaded on request and need time to arrive
                                     // before they can be shown. The rewarded cases can show at
                                     // once, because the test body has already settled the world.
                                     world.primary().InitializeInterstitialAds();
                                     world.Settle();
                                     world.primary().ShowInterstitial();
                                   }},
                      FullScreenAd{"PrimaryRewarded",
                                   [](AdsWorld& world) {
                                     world.primary().ShowRewardedAd(AdsManager::RewardUserDelegate([] {}));
                                   }},
                      FullScreenAd{"SecondaryInterstitial",
                                   [](AdsWorld& world) {
                                     world.secondary().LoadInterstitial();
                                     world.Settle();
                                     world.secondary().ShowInterstitial();
                                   }},
                      FullScreenAd{"SecondaryRewarded",
                                   [](AdsWorld& world) {
                                     world.secondary().ShowRewardedVideo(MediationHandler::RewardUserDelegate([] {}));
                                   }},
                      FullScreenAd{"AppOpenOnReturn", [](AdsWorld& world) { world.LeaveAndReturn(); }}),
    [](const ::testing::TestParamInfo<FullScreenAd>& info) { return info.param.name; });

}  // namespace
}  // namespace game
