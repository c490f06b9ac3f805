#pragma once
// The ad components in a running engine with both simulated networks, as the game has them:
// every scene holds a copy of the three ad objects (the first copy is kept across loads), and
// optionally a toast. Every event is recorded with the game time it happened at.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/prefs/prefs_store.h"
#include "engine/sdk/ad_screen.h"
#include "engine/ui/button.h"
#include "game/ads/admob_ads_manager.h"
#include "game/ads/ads_objects.h"
#include "game/ads/ads_manager.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/shell/toast_prefab.h"
#include "game/state/constants.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace game::testing {

inline constexpr const char* kInterstitial = "max-interstitial";
inline constexpr const char* kRewarded = "max-rewarded";
inline constexpr const char* kBanner = "max-banner";
inline constexpr const char* kAppOpen = "admob-app-open";
inline constexpr const char* kAdmobInterstitial = "admob-interstitial";
inline constexpr const char* kAdmobVideo = "admob-video";
inline constexpr const char* kAdmobRewarded = "admob-rewarded";
inline constexpr const char* kAdmobBanner = "admob-banner";

/// The ad settings of these tests: the units above, the second network's test ids in use.
inline AdSettings TestAdSettings() {
  AdSettings settings;
  settings.applovinSdkKey = "test-sdk-key";
  settings.interstitialID = kInterstitial;
  settings.rewardedID = kRewarded;
  settings.bannerID = kBanner;
  settings.appOpenAdUnitId = kAppOpen;
  settings.enableTestAds = true;
  settings.TestAdmob_ID = {"app", kAdmobInterstitial, kAdmobVideo, kAdmobBanner, kAdmobRewarded, "admob-medium"};
  return settings;
}

struct TimedEvent {
  double t;
  nlohmann::json event;
};

struct AdsWorldOptions {
  std::string modes = "primary=fill,secondary=fill";  ///< as `--ads` takes them
  bool withToast = true;
  std::function<void(engine::PrefsStore&)> saved = {};  ///< runs before the first scene starts
  std::function<void(engine::Scene&)> gameScene = {};   ///< more objects of "gameScene"
};

/// Both networks filling, and the saved ads status 0 (ads off for this player).
inline AdsWorldOptions WithAdsStatusOff() {
  return {.saved = [](engine::PrefsStore& store) { store.SetInt("AdsStatus", 0); }};
}

class AdsWorld {
 public:
  /// Starts in "splash" (build index 0); "gameScene" is build index 1.
  explicit AdsWorld(const AdsWorldOptions& options = {}) : sdk(Options(options.modes)) {
    ResetRunState();
    engine::PrefsStore& store = sdk.engine.services().Emplace<engine::PrefsStore>();
    if (options.saved) options.saved(store);
    auto build = [withToast = options.withToast](engine::Scene& scene) {
      AddAdsObjects(scene, TestAdSettings());
      if (withToast) scene.Instantiate(ToastPrefab());
    };
    sdk.engine.scenes().SetBuildList({{"splash", build}, {"gameScene", [build, more = options.gameScene](engine::Scene& scene) {
                                        build(scene);
                                        if (more) more(scene);
                                      }}});
    LoadScene("splash");
  }

  static engine::SdkOptions Options(const std::string& modes) {
    engine::SdkOptions options;
    options.ads = modes;
    return options;
  }

  /// The run-time state as a fresh process has it.
  static void ResetRunState() {
    AdsManager::NotifyReward = {};
    AdmobAdsManager::NotifyReward = {};
    AppOpenAdManager::isInterstialAdPresent = AppOpenAdManager::isShowingAd = false;
    for (AdLoadingStatus* status : {&MediationHandler::iAdStatus, &MediationHandler::vAdStatus,
                                    &MediationHandler::rAdStatus, &MediationHandler::sbAdStatus,
                                    &MediationHandler::mbAdStatus}) {
      *status = AdLoadingStatus::NotLoaded;
    }
    Constants::Reset();
  }

  void LoadScene(const char* name) {
    sdk.engine.scenes().LoadScene(name);
    sdk.Frames(2);
  }
  void Frames(int count) { sdk.Frames(count); }
  void Seconds(double seconds) { sdk.Seconds(seconds); }
  /// Long enough for every network answer (load, show, close) to arrive.
  void Settle() { sdk.Frames(10); }
  double adSeconds() { return sdk.Get<engine::AdScreen>().playSeconds(); }
  /// Plays the ad on screen to its end.
  void WatchToTheEnd() { Seconds(adSeconds() + 0.2); }
  /// Taps the ad screen's close button, then lets the close arrive.
  void CloseAd() {
    engine::Button* close = engine::FindActiveButton(sdk.engine.world(), "AdCloseButton");
    ASSERT_NE(close, nullptr) << "no ad on screen";
    close->Press();
    Settle();
  }
  bool AdOnScreen() { return sdk.Get<engine::AdScreen>().isShowing(); }
  /// The app goes to the background and comes back, as a phone reports it.
  void LeaveAndReturn() {
    sdk.engine.NotifyFocus(false);
    sdk.engine.NotifyPause(true);
    Frames(1);
    sdk.engine.NotifyPause(false);
    sdk.engine.NotifyFocus(true);
    Settle();
  }

  AdsManager& primary() { return *AdsManager::instance; }
  MediationHandler& secondary() { return *MediationHandler::instance; }
  AppOpenAdManager& appOpen() { return *AppOpenAdManager::instance; }

  /// Game times of the "ad" events of `unit` whose step is `what`.
  std::vector<double> TimesOf(const std::string& unit, const std::string& what) const {
    std::vector<double> times;
    for (const TimedEvent& e : events) {
      if (e.event["ev"] == "ad" && e.event["unit"] == unit && e.event["what"] == what) times.push_back(e.t);
    }
    return times;
  }
  int Count(const std::string& unit, const std::string& what) const {
    return static_cast<int>(TimesOf(unit, what).size());
  }
  /// The texts of every event of kind `ev` ("log": text, "toast": text, "design": id).
  std::vector<std::string> Texts(const std::string& ev) const {
    std::vector<std::string> texts;
    for (const TimedEvent& e : events) {
      if (e.event["ev"] == ev) texts.push_back(e.event.contains("text") ? e.event["text"] : e.event["id"]);
    }
    return texts;
  }
  bool Logged(const std::string& text) const {
    const auto lines = Texts("log");
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  engine::testing::SdkEngine sdk;
  std::vector<TimedEvent> events;

 private:
  engine::Log::Subscription listening_ = engine::Log::Listen(
      [this](const nlohmann::json& e) { events.push_back({sdk.engine.time().time, e}); });
};

}  // namespace game::testing
