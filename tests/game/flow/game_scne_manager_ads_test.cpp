// The level flow with both simulated ad networks and the real ad components: the skip's rewarded
// ad, the banner routine at scene start and the interstitial chance at a level's end.

#include <gtest/gtest.h>

#include "engine/sdk/ad_network.h"
#include "game/flow/game_scne_manager.h"
#include "game/state/preference_manager.h"
#include "tests/game/ads/ads_world.h"

namespace game {
namespace {

using testing::AdsWorld;

/// A game scene with the ad objects and a bare level flow manager, playing level 3.
class FlowWithAds {
 public:
  explicit FlowWithAds(const char* modes)
      : world({.modes = modes,
               .saved =
                   [](engine::PrefsStore& store) {
                     store.SetInt("current level", 3);
                     store.SetInt("openLevels", 3);
                   },
               .gameScene = [](engine::Scene& scene) {
                 scene.CreateObject("Game_scneManager").AddComponent<Game_scneManager>();
               }}) {
    world.LoadScene("gameScene");
  }
  Game_scneManager& manager() { return *Game_scneManager::instance; }

  AdsWorld world;
};

struct SkipCase {
  const char* name;
  const char* modes;
  bool watchToTheEnd;
  int levelAfter;
  const char* toast;  ///< or nullptr
};

class SkipWithAds : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipWithAds, TheLevelIsSkippedOnlyWhenARewardedAdPlaysToItsEnd) {
  const SkipCase& c = GetParam();
  FlowWithAds flow(c.modes);
  flow.world.Seconds(1);
  flow.manager().skipCurentLevel_btn();
  flow.world.Seconds(flow.world.adSeconds() / 2);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), 3);  // not while the ad plays
  if (c.watchToTheEnd) {
    flow.world.WatchToTheEnd();
  } else {
    flow.world.CloseAd();
  }
  flow.world.Frames(2);
  EXPECT_EQ(PreferenceManager::GetCurrentLevel(), c.levelAfter);
  EXPECT_EQ(flow.world.Texts("toast"), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  EXPECT_EQ(flow.world.Logged("No Ads Found For Skip Reward!"), c.toast != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, SkipWithAds,
    ::testing::Values(SkipCase{"Primary", "primary=fill,secondary=fill", true, 4, nullptr},
                      SkipCase{"Secondary", "primary=nofill,secondary=fill", true, 4, nullptr},
                      SkipCase{"ClosedEarly", "primary=fill,secondary=fill", false, 3, nullptr},
                      SkipCase{"NoNetwork", "primary=offline,secondary=offline", true, 3, "Network not available"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameScneManagerAdsTest, TheBannerRoutineShowsThePrimaryBannerElseTheSecondsSmallBanner) {
  const struct {
    const char* modes;
    const char* shownUnit;  ///< or nullptr: none, and the log line
  } cases[] = {
      {"primary=fill,secondary=fill", testing::kBanner},
      {"primary=offline,secondary=fill", testing::kAdmobBanner},
      {"primary=offline,secondary=offline", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modes);
    FlowWithAds flow(c.modes);
    flow.world.Seconds(0.9);
    EXPECT_EQ(flow.world.Count(testing::kBanner, "show") + flow.world.Count(testing::kAdmobBanner, "show"), 0);
    flow.world.Seconds(0.3);
    if (c.shownUnit) {
      EXPECT_EQ(flow.world.Count(c.shownUnit, "shown"), 1);
    }
    EXPECT_EQ(flow.world.Logged("GG >> Banner not shown, by Scene Start"), c.shownUnit == nullptr);
    EXPECT_EQ(flow.world.Count(testing::kInterstitial, "load"), 1);  // prepared at every scene start
  }
}

TEST(GameScneManagerAdsTest, TheInterstitialChanceShowsThePrimaryElseTheSecondsFullScreenAd) {
  const struct {
    const char* modes;
    const char* shownUnit;  ///< or nullptr: "No Ads Shown"
  } cases[] = {
      {"primary=fill,secondary=fill", testing::kInterstitial},
      {"primary=nofill,secondary=fill", testing::kAdmobInterstitial},
      {"primary=nofill,secondary=nofill", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modes);
    FlowWithAds flow(c.modes);
    flow.world.LoadScene("gameScene");  // the second network had not started at the first scene start
    flow.world.Seconds(1);
    flow.manager().LoadAds();
    flow.world.Settle();
    if (c.shownUnit) {
      EXPECT_EQ(flow.world.Count(c.shownUnit, "shown"), 1);
    }
    EXPECT_EQ(flow.world.Logged("No Ads Shown"), c.shownUnit == nullptr);
  }
}

}  // namespace
}  // namespace game
