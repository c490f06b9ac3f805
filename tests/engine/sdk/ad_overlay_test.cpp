/*
 * Looks at what the player sees of an ad: the panel with its close button, countdown and progress
 * bar, and the banner strip. The ads are started through the primary network, and the resulting
 * objects are then looked up by name in the engine's persistent scene. Frames must pass between a
 * request and the look-up, and the event log confirms how the ad ended.
 */
#include "engine/sdk/ad_overlay.h"

#include <gtest/gtest.h>

#include "engine/sdk/ad_network.h"
#include "engine/sdk/ad_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace engine {
namespace {

using Steps = std::vector<std::string>;

class AdOverlayTest : public ::testing::Test {
 protected:
  // Loads one rewarded ad and one banner in advance, so a test can show either at once. Four
  // frames cover the loading time.
  AdOverlayTest() {
    ads.Initialize({});
    sdk.Frames(1);
    for (auto [kind, unit] : {std::pair{AdKind::Rewarded, "rewarded"}, std::pair{AdKind::Banner, "banner"}}) {
      ads.Load(kind, unit);
    }
    sdk.Frames(4);
  }
  // Finds active buttons only, so null means the player has nothing to press.
  Button* CloseButton() { return FindActiveButton(sdk.engine.world(), "AdCloseButton"); }
  Object* Find(const char* name) { return sdk.engine.scenes().persistentScene().Find(name); }

  testing::SdkEngine sdk;
  PrimaryAds& ads = sdk.Get<PrimaryAds>();
  testing::EventLog events;
};

TEST_F(AdOverlayTest, AFullScreenAdPutsUpAPanelWhoseCloseButtonEndsItWithoutReward) {
  EXPECT_EQ(CloseButton(), nullptr);
  ads.Show("rewarded");
  sdk.Frames(1);
  ASSERT_NE(CloseButton(), nullptr);
  EXPECT_NE(Find("AdPanel"), nullptr);

  CloseButton()->Press();
  // The press takes effect over the following frames, after which the button is gone and the
  // screen free.
  sdk.Frames(2);
  EXPECT_EQ(CloseButton(), nullptr);
  EXPECT_FALSE(sdk.Get<AdScreen>().isShowing());
  EXPECT_EQ(events.AdSteps("rewarded"), (Steps{"load", "loaded", "show", "shown", "closed"}));
}

// The panel lives in the persistent scene, so replacing the active scene while an ad is up does
// not take away the player's way out.
TEST_F(AdOverlayTest, ThePanelSurvivesASceneLoadAndLeavesWhenTheAdHasPlayed) {
  sdk.engine.scenes().SetBuildList({{"gameScene", [](Scene&) {}}});
  ads.Show("rewarded");
  sdk.engine.scenes().LoadScene("gameScene");
  sdk.Frames(2);
  EXPECT_NE(CloseButton(), nullptr);
  sdk.Seconds(sdk.Get<AdScreen>().playSeconds() + 0.1);
  EXPECT_EQ(CloseButton(), nullptr);
  EXPECT_EQ(events.AdSteps("rewarded").back(), "closed");
}

TEST_F(AdOverlayTest, TheAdCountsDownItsSecondsAndFillsItsBarAsItPlays) {
  ads.Show("rewarded");
  sdk.Frames(1);
  // Looks the object up afresh at each call, so no pointer is held between frames.
  auto countdown = [this] { return Find("AdCountdown")->GetComponent<Text>()->text; };
  auto progress = [this] { return Find("AdProgressFill")->GetComponent<UiImage>()->fillAmount; };
  const double seconds = sdk.Get<AdScreen>().playSeconds();
  // The countdown rounds up: after one frame it still shows the full time, and with about half a
  // second left it shows 1, not 0.
  EXPECT_EQ(countdown(), "Reward in " + std::to_string(static_cast<int>(seconds)) + " s");
  EXPECT_LT(progress(), 0.05f);
  sdk.Seconds(seconds - 0.5);
  EXPECT_EQ(countdown(), "Reward in 1 s");
  // With only about half a second left to play, the bar must be nearly full.
  EXPECT_GT(progress(), 0.85f);
}

// Only a banner at the bottom takes height from the layout. The one at the top has a strip too,
// but bottomBannerHeight stays 0.
TEST_F(AdOverlayTest, ABottomBannerStripTakesItsHeightFromTheLayoutWhileItShows) {
  AdScreen& screen = sdk.Get<AdScreen>();
  EXPECT_EQ(screen.bottomBannerHeight(), 0.0f);
  ads.ShowBanner("banner");
  sdk.Frames(1);
  ASSERT_NE(Find("AdBanner"), nullptr);
  EXPECT_EQ(Find("AdBanner")->GetComponent<RectTransform>()->sizeDelta.value().y, AdPresentation::kBannerHeight);
  EXPECT_EQ(screen.bottomBannerHeight(), AdPresentation::kBannerHeight);
  // Gives the height back, so a layout that reads it can use the full area again.
  ads.HideBanner("banner");
  sdk.Frames(1);
  EXPECT_EQ(Find("AdBanner"), nullptr);
  EXPECT_EQ(screen.bottomBannerHeight(), 0.0f);

  ads.ShowBanner("banner", BannerPosition::Top);
  sdk.Frames(1);
  EXPECT_NE(Find("AdBanner"), nullptr);
  EXPECT_EQ(screen.bottomBannerHeight(), 0.0f);
}

}  // namespace
}  // namespace engine
