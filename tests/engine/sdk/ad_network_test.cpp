/*
 * Drives the primary and secondary ad networks through loading, showing and closing, and compares
 * three records of what happened: the callbacks a game would get, the traced "ad" events and the
 * app's pause and focus changes. Both networks put full-screen ads on one shared screen, so one
 * can block the other. Loads and closes are reported as frames pass, so the tests advance the
 * engine between asking and checking. A unit needs an initialised network and a finished load
 * before it can be shown.
 */
#include "engine/sdk/ad_network.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/network.h"
#include "engine/sdk/ad_screen.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace engine {
namespace {

using Steps = std::vector<std::string>;
constexpr const char* kRewarded = "rewarded-unit";

/// What the game would hear from a unit.
struct Heard {
  std::vector<std::string> calls;
  // The order must match the members of AdCallbacks, since they are filled by position. Each
  // lambda holds this object's address, so it must stay where it is while a network can still
  // report to it.
  AdCallbacks Callbacks() {
    return {
        [this](const std::string&) { calls.push_back("loaded"); },
        [this](const std::string&, const std::string& error) { calls.push_back("loadFailed:" + error); },
        [this](const std::string&) { calls.push_back("shown"); },
        [this](const std::string&, const std::string& error) { calls.push_back("showFailed:" + error); },
        [this](const std::string&) { calls.push_back("reward"); },
        [this](const std::string&) { calls.push_back("closed"); },
    };
  }
};

/// Records the app's pause and focus changes as the networks report leaving for an ad.
class AppStateRecorder final : public Subsystem {
 public:
  explicit AppStateRecorder(std::vector<std::string>& seen) : seen_(seen) {}
  // Four different words, so the order of focus against pause can be checked in both directions.
  void AppFocus(bool hasFocus) override { seen_.push_back(hasFocus ? "focus" : "unfocus"); }
  void AppPause(bool paused) override { seen_.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& seen_;
};

class AdNetworkTest : public ::testing::Test {
 public:
  // A network that is not initialised refuses to load, so both are made ready here. The test of
  // that refusal builds a second engine of its own.
  AdNetworkTest() {
    primary.Initialize({});
    secondary.Initialize({});
    sdk.Frames(1);
  }
  /// Loads `unit` and waits out the latency.
  void LoadAndWait(AdNetwork& network, AdKind kind, const std::string& unit, Heard& heard) {
    // Set before the load, so that no report of it can be missed.
    network.SetCallbacks(unit, heard.Callbacks());
    network.Load(kind, unit);
    // Long enough for a load to succeed or fail: a unit is still not ready after two frames, but
    // is after four.
    sdk.Frames(4);
  }

  // Must come first, because the references below are taken from it as the members are
  // initialised.
  testing::SdkEngine sdk;
  PrimaryAds& primary = sdk.Get<PrimaryAds>();
  SecondaryAds& secondary = sdk.Get<SecondaryAds>();
  AdScreen& screen = sdk.Get<AdScreen>();
  testing::EventLog events;
};

TEST_F(AdNetworkTest, FillModeLoadsAfterAFewFrames) {
  Heard heard;
  primary.SetCallbacks(kRewarded, heard.Callbacks());
  primary.Load(AdKind::Rewarded, kRewarded);
  sdk.Frames(2);
  EXPECT_FALSE(primary.IsReady(kRewarded));
  sdk.Frames(2);
  EXPECT_TRUE(primary.IsReady(kRewarded));
  EXPECT_EQ(heard.calls, Steps{"loaded"});
  EXPECT_EQ(events.AdSteps(kRewarded), (Steps{"load", "loaded"}));
  EXPECT_EQ(events.Of("ad").front()["net"], "primary");
}

// The two fill modes and an unreachable device are different causes, yet the last two give the
// same error. A failure is reported through the callback and leaves the unit not ready.
TEST_F(AdNetworkTest, LoadsFailWithoutFillNetworkOrInitialisation) {
  const struct {
    const char* name;
    std::function<void(AdNetworkTest&)> arrange;
    const char* error;
  } cases[] = {
      {"nofill", [](AdNetworkTest& t) { t.secondary.SetFill(AdFill::NoFill); }, "no fill"},
      {"offline", [](AdNetworkTest& t) { t.secondary.SetFill(AdFill::Offline); }, "no network connection"},
      {"device unreachable", [](AdNetworkTest& t) { t.sdk.Get<Network>().SetReachable(false); },
       "no network connection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    // A unit of its own for each case keeps the traced steps of earlier cases out of the
    // comparison.
    const std::string unit = std::string("unit-") + c.name;
    Heard heard;
    LoadAndWait(secondary, AdKind::Interstitial, unit, heard);
    EXPECT_FALSE(secondary.IsReady(unit));
    EXPECT_EQ(heard.calls, Steps{std::string("loadFailed:") + c.error});
    EXPECT_EQ(events.AdSteps(unit), (Steps{"load", "failed"}));
    // The networks are shared by the cases, so both settings are put back before the retry and
    // before the next case.
    secondary.SetFill(AdFill::Fill);
    sdk.Get<Network>().SetReachable(true);

    // A failed unit may be asked again, and loads once the network fills.
    secondary.Load(AdKind::Interstitial, unit);
    sdk.Frames(4);
    EXPECT_TRUE(secondary.IsReady(unit));
  }
}

TEST_F(AdNetworkTest, ALoadBeforeInitialisationFails) {
  // A separate engine, because the fixture has already initialised its own networks.
  testing::SdkEngine other;
  PrimaryAds& uninitialised = other.Get<PrimaryAds>();
  Heard heard;
  uninitialised.SetCallbacks("unit", heard.Callbacks());
  uninitialised.Load(AdKind::Interstitial, "unit");
  other.Frames(4);
  EXPECT_EQ(heard.calls, Steps{"loadFailed:not initialized"});
}

TEST_F(AdNetworkTest, ARewardedAdPlayedToItsEndGrantsItsRewardThenCloses) {
  Heard heard;
  LoadAndWait(primary, AdKind::Rewarded, kRewarded, heard);
  primary.Show(kRewarded);
  // Showing uses up the loaded ad at once, before a frame has passed. The unit must be loaded
  // again before another show.
  EXPECT_FALSE(primary.IsReady(kRewarded));
  EXPECT_TRUE(screen.isShowing());
  // Stops half a second short of the end, where the reward must not have come yet. The next step
  // goes half a second past it.
  sdk.Seconds(screen.playSeconds() - 0.5);
  EXPECT_EQ(heard.calls, (Steps{"loaded", "shown"}));
  sdk.Seconds(1.0);
  EXPECT_FALSE(screen.isShowing());
  EXPECT_EQ(heard.calls, (Steps{"loaded", "shown", "reward", "closed"}));
  EXPECT_EQ(events.AdSteps(kRewarded), (Steps{"load", "loaded", "show", "shown", "reward", "closed"}));
}

TEST_F(AdNetworkTest, ARewardedAdClosedEarlyGrantsNothing) {
  Heard heard;
  LoadAndWait(primary, AdKind::Rewarded, kRewarded, heard);
  primary.Show(kRewarded);
  // Closing just 0.1 s before the end still forfeits the reward: nothing is granted in part.
  sdk.Seconds(screen.playSeconds() - 0.1);
  screen.PressClose();
  // Waits a whole playing time more, to show that no late reward follows the close.
  sdk.Seconds(screen.playSeconds());
  EXPECT_EQ(heard.calls, (Steps{"loaded", "shown", "closed"}));
  EXPECT_EQ(events.AdSteps(kRewarded), (Steps{"load", "loaded", "show", "shown", "closed"}));
}

// Playing to the end is not enough for a reward; the kind of ad decides as well.
TEST_F(AdNetworkTest, AnInterstitialPlayedToItsEndGrantsNoReward) {
  Heard heard;
  LoadAndWait(secondary, AdKind::Video, "video", heard);
  secondary.Show("video");
  sdk.Seconds(screen.playSeconds() + 0.1);
  EXPECT_EQ(heard.calls, (Steps{"loaded", "shown", "closed"}));
}

// Two refusals with different causes. One unit was given callbacks but never loaded. The other is
// loaded, but the other network's ad already has the screen, and being refused does not use it up.
TEST_F(AdNetworkTest, ShowingWhatIsNotReadyOrWhileAnotherAdIsUpFails) {
  Heard idle, first, second;
  primary.SetCallbacks("never-loaded", idle.Callbacks());
  primary.Show("never-loaded");
  LoadAndWait(primary, AdKind::Interstitial, "first", first);
  LoadAndWait(secondary, AdKind::Rewarded, "second", second);
  primary.Show("first");
  secondary.Show("second");
  sdk.Frames(2);
  EXPECT_EQ(idle.calls, Steps{"showFailed:no ad loaded"});
  EXPECT_EQ(second.calls, (Steps{"loaded", "showFailed:another ad is on screen"}));
  EXPECT_TRUE(secondary.IsReady("second"));  // still there for later
}

// The kinds differ by network: primary refuses app-open ads at load time, while secondary accepts
// them.
TEST_F(AdNetworkTest, AKindTheNetworkDoesNotOfferFailsToLoad) {
  Heard heard;
  LoadAndWait(primary, AdKind::AppOpen, "open", heard);
  EXPECT_EQ(heard.calls, Steps{"loadFailed:this network offers no ads of that kind"});
}

TEST_F(AdNetworkTest, AppOpenAdsAreTracedUnderTheirOwnNetName) {
  Heard heard;
  LoadAndWait(secondary, AdKind::AppOpen, "open", heard);
  secondary.Show("open");
  sdk.Frames(1);
  // The ad goes through the secondary network, yet its events carry "appopen" as their net. No
  // other unit is loaded here, so the whole log can be checked.
  for (const auto& e : events.Of("ad")) EXPECT_EQ(e["net"], "appopen");
  EXPECT_EQ(events.AdSteps("open"), (Steps{"load", "loaded", "show", "shown"}));
}

// The ad on screen and the next one loaded are tracked apart. The second "loaded" arrives before
// the first ad's "closed", and that close must leave the unit ready.
TEST_F(AdNetworkTest, TheNextAdOfAUnitLoadsWhileItsLastOneIsOnScreen) {
  Heard heard;
  LoadAndWait(secondary, AdKind::AppOpen, "open", heard);
  secondary.Show("open");
  secondary.Load(AdKind::AppOpen, "open");
  sdk.Frames(4);
  EXPECT_TRUE(screen.isShowing());
  EXPECT_TRUE(secondary.IsReady("open"));
  sdk.Seconds(screen.playSeconds());
  EXPECT_TRUE(secondary.IsReady("open"));  // the close does not spend the new one
  EXPECT_EQ(heard.calls, (Steps{"loaded", "shown", "loaded", "closed"}));
}

TEST_F(AdNetworkTest, FullScreenAdsTakeThePlayerAwayAndBackBeforeTheyReportClosed) {
  std::vector<std::string> appStates;
  sdk.engine.AddSubsystem(std::make_unique<AppStateRecorder>(appStates));
  // One unit from each network, as both must report leaving the game in the same way.
  for (auto [network, kind, unit] : {std::tuple<AdNetwork*, AdKind, const char*>{&primary, AdKind::Interstitial, "inter"},
                                     {&secondary, AdKind::AppOpen, "open"}}) {
    SCOPED_TRACE(unit);
    appStates.clear();
    Heard heard;
    LoadAndWait(*network, kind, unit, heard);
    heard.calls.clear();
    network->Show(unit);
    sdk.Frames(1);
    EXPECT_EQ(appStates, (Steps{"unfocus", "pause"}));
    screen.PressClose();
    AdCallbacks closed;
    closed.closed = [&](const std::string&) { appStates.push_back("closed"); };
    // Swapped in after the press and still called, so the close is reported during the next frame
    // and not inside PressClose. By then the app has already resumed and regained focus, in the
    // reverse order of leaving.
    network->SetCallbacks(unit, closed);
    sdk.Frames(1);
    EXPECT_EQ(appStates, (Steps{"unfocus", "pause", "resume", "focus", "closed"}));
  }

  // A banner leaves the player in the game, so neither pause nor focus may change.
  appStates.clear();
  Heard heard;
  LoadAndWait(primary, AdKind::Banner, "banner", heard);
  primary.ShowBanner("banner");
  sdk.Frames(2);
  EXPECT_TRUE(appStates.empty());
}

TEST_F(AdNetworkTest, ALoadedBannerShowsAndHidesAndStaysLoaded) {
  Heard heard;
  primary.SetCallbacks("banner", heard.Callbacks());
  primary.ShowBanner("banner");  // nothing loaded yet
  LoadAndWait(primary, AdKind::Banner, "banner", heard);
  primary.ShowBanner("banner");
  sdk.Frames(1);
  EXPECT_TRUE(primary.isBannerShowing("banner"));
  EXPECT_FALSE(screen.isShowing());  // a banner leaves the game playable
  primary.HideBanner("banner");
  sdk.Frames(1);
  EXPECT_FALSE(primary.isBannerShowing("banner"));
  EXPECT_TRUE(primary.IsReady("banner"));
  // Hiding a banner is reported as "closed" but does not use up the ad, unlike showing a
  // full-screen one. The early ShowBanner is refused and not remembered for when the load
  // finishes.
  EXPECT_EQ(heard.calls, (Steps{"showFailed:no banner loaded", "loaded", "shown", "closed"}));
}

/// Draws nothing; remembers what it was asked to show and keeps the close button's action.
class RecordingPresentation final : public AdPresentation {
 public:
  explicit RecordingPresentation(std::vector<std::string>& shown) : shown_(shown) {}
  void ShowFullScreen(const FullScreenAd& ad, std::function<void()> close) override {
    shown_.push_back("full " + ad.net + " " + ad.unit);
    // Kept so that a test can press the button by calling it.
    closeButton = std::move(close);
  }
  // Left out of the list, which is compared exactly and should hold only the showing and hiding.
  void ShowTimeLeft(double) override {}
  void HideFullScreen() override { shown_.push_back("hide full"); }
  void ShowBanner(const std::string& net, const std::string& unit, BannerPosition) override {
    shown_.push_back("banner " + net + " " + unit);
  }
  void HideBanner(const std::string&, const std::string&) override { shown_.push_back("hide banner"); }
  std::function<void()> closeButton;

 private:
  std::vector<std::string>& shown_;
};

TEST_F(AdNetworkTest, ThePresentationShowsTheAdAndItsCloseButtonEndsItEarly) {
  std::vector<std::string> shown;
  auto presentation = std::make_unique<RecordingPresentation>(shown);
  // Taken before ownership moves to the screen. Moving the unique_ptr does not move the object, so
  // the reference stays valid while the screen keeps this presentation.
  RecordingPresentation& drawn = *presentation;
  screen.SetPresentation(std::move(presentation));
  Heard heard;
  LoadAndWait(secondary, AdKind::Rewarded, kRewarded, heard);
  LoadAndWait(secondary, AdKind::Banner, "banner", heard);

  secondary.Show(kRewarded);
  sdk.Frames(1);
  // Calling an empty std::function throws, so the test stops here if no action was passed.
  ASSERT_TRUE(drawn.closeButton);
  drawn.closeButton();
  sdk.Frames(1);
  secondary.ShowBanner("banner");
  secondary.HideBanner("banner");
  // Runs past the time at which the ad would have ended by itself, so a second "hide full" or a
  // late reward would show up.
  sdk.Seconds(screen.playSeconds());

  EXPECT_EQ(shown, (Steps{"full secondary rewarded-unit", "hide full", "banner secondary banner", "hide banner"}));
  EXPECT_EQ(events.AdSteps(kRewarded), (Steps{"load", "loaded", "show", "shown", "closed"}));
}

}  // namespace
}  // namespace engine
