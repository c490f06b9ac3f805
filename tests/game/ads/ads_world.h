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

/// The three ad objects with the units above (the second network's test ids in use).
inline void AddAdObjects(engine::Scene& scene) {
  auto& primary = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
  primary.applovinSdkKey = "test-sdk-key";
  primary.interstitialID = kInterstitial;
  primary.rewardedID = kRewarded;
  primary.bannerID = kBanner;
  scene.CreateObject("AppOpenAdManager").AddComponent<AppOpenAdManager>().AD_UNIT_ID = kAppOpen;
  auto& secondary = scene.CreateObject("AdmobAdsManager").AddComponent<AdmobAdsManager>();
  secondary.enableTestAds = true;
  secondary.TestAdmob_ID = {"app", kAdmobInterstitial, kAdmobVideo, kAdmobBanner, kAdmobRewarded, "admob-medium"};
}

struct TimedEvent {
  double t;
  nlohmann::json event;
};

class AdsWorld {
 public:
  /// `modes` as `--ads` takes them; `before` runs before the first scene starts (saved values).
  explicit AdsWorld(const std::string& modes = "primary=fill,secondary=fill", bool withToast = true,
                    const std::function<void(engine::PrefsStore&)>& before = {})
      : sdk(Options(modes)) {
    ResetRunState();
    engine::PrefsStore& store = sdk.engine.services().Emplace<engine::PrefsStore>();
    if (before) before(store);
    auto build = [withToast](engine::Scene& scene) {
      AddAdObjects(scene);
      if (withToast) scene.Instantiate(ToastPrefab());
    };
    sdk.engine.scenes().SetBuildList({{"splash", build}, {"gameScene", build}});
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
    Constants::showAllAds = "1";
    Constants::showInterstitial = true;
    Constants::isAdPlaying = false;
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
