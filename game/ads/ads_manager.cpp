/*
 * Drives three ad units through one network service, looked up again on each call and tolerated
 * when absent. Awake claims the instance and starts the SDK; its completion sets up the rewarded
 * unit and the banner, while the interstitial waits for a separate call. Each setup registers
 * callbacks and then requests a load. From there the interstitial and rewarded units sustain
 * themselves: closing or failing to display leads straight to a new load, and a failed load goes
 * through RetryLater. The shared state is retryAttempt, the static reward callback and a flag read
 * by AppOpenAdManager.
 */
#include "game/ads/ads_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/single_instance.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/ad_network.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/ads/sdk_callbacks.h"
#include "game/state/preference_manager.h"

namespace game {

engine::PrimaryAds* AdsManager::sdk() const { return services().Find<engine::PrimaryAds>(); }

bool AdsManager::AdsOn() { return PreferenceManager::GetAdStatus() == 1; }

void AdsManager::ShowDebugLogs(const std::string& log) const { engine::Log::Info("GG >> " + log); }

void AdsManager::Awake() {
  // A copy that loses the claim leaves here, before it can start the SDK again or mark its object
  // as persistent.
  if (!engine::ClaimSingleInstance(instance, *this)) return;
  if (engine::PrimaryAds* ads = sdk()) {
    ads->SetSdkKey(applovinSdkKey);
    // The completion may arrive after this object is gone, so it holds a handle and looks the
    // manager up instead of capturing a raw pointer.
    ads->Initialize([self = engine::Handle<AdsManager>(this)] {
      if (AdsManager* manager = self.get()) manager->OnSdkInitialized();
    });
  }
  if (auto* scenes = services().Find<engine::SceneManager>()) scenes->DontDestroyOnLoad(gameObject());
}

void AdsManager::OnSdkInitialized() {
  // The rewarded unit comes up whatever the ads status; InitializeBannerAds checks the status
  // itself and may do nothing.
  InitializeRewardedAds();
  InitializeBannerAds();
}

void AdsManager::RetryLater(void (AdsManager::*load)()) {
  retryAttempt += 1;
  // The count rises before the shift, so the first failure waits 1 << 1 = 2 s and the third 8 s.
  // Capping the exponent at 6 holds the delay at 64 s and keeps the shift in range however long
  // failures go on. As the count is shared, an interstitial failure followed by a rewarded one
  // waits 2 s, then 4 s.
  Invoke(load, static_cast<float>(1 << std::min(6, retryAttempt)));
}

// --- interstitial ---

void AdsManager::InitializeInterstitialAds() {
  engine::PrimaryAds* ads = sdk();
  if (!ads || !AdsOn()) return;
  // The network keeps one set of callbacks per unit, so setting them up again at every scene
  // start replaces them: one failure is retried once.
  ads->SetCallbacks(interstitialID, {
      .loaded = WhileAlive(*this, [](AdsManager& m) {
        m.ShowDebugLogs("Interstitial Loaded");
        m.retryAttempt = 0;
      }),
      .loadFailed = WhileAlive(*this, [](AdsManager& m, const std::string& error) {
        m.ShowDebugLogs("Interstitial Failed to load: " + error);
        m.RetryLater(&AdsManager::LoadInterstitial);
      }),
      .shown = WhileAlive(*this, [](AdsManager& m) { m.ShowDebugLogs("Interstitial Displayed"); }),
      .showFailed = WhileAlive(*this, [](AdsManager& m, const std::string& error) {
        m.ShowDebugLogs("Interstitial Failed to Display: " + error);
        // A display failure reloads at once and leaves retryAttempt alone; only failed loads
        // lengthen the delay.
        m.LoadInterstitial();
      }),
      .reward = {},
      .closed = WhileAlive(*this, [](AdsManager& m) {
        m.ShowDebugLogs("Interstitial Closed");
        m.LoadInterstitial();
      }),
  });
  // Loading comes after the callbacks are registered, so its result has a handler to reach.
  LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
  engine::PrimaryAds* ads = sdk();
  if (!ads) return;
  // A delayed retry can fire after another call has already filled the unit; this check turns it
  // into a log line instead of a second request.
  if (ads->IsReady(interstitialID)) return ShowDebugLogs("Interstitial already Loaded!");
  ShowDebugLogs("Load Interstitial Called");
  ads->Load(engine::AdKind::Interstitial, interstitialID);
}

bool AdsManager::IsInterstitialReady() const {
  const engine::PrimaryAds* ads = sdk();
  return ads && ads->IsReady(interstitialID);
}

void AdsManager::ShowInterstitial() {
  if (!AdsOn() || !IsInterstitialReady()) return;
  ShowDebugLogs("Show Interstitial Called");
  // Raised before the ad covers the app, because AppOpenAdManager reads it on the next return and
  // then skips its own ad.
  AppOpenAdManager::isInterstialAdPresent = true;
  // IsInterstitialReady is true only when the network exists, so sdk() needs no null check here.
  sdk()->Show(interstitialID);
}

// --- rewarded ---

void AdsManager::InitializeRewardedAds() {
  engine::PrimaryAds* ads = sdk();
  if (!ads) return;
  ads->SetCallbacks(rewardedID, {
      .loaded = WhileAlive(*this, [](AdsManager& m) {
        m.ShowDebugLogs("Rewarded Ad Loaded");
        m.retryAttempt = 0;
      }),
      .loadFailed = WhileAlive(*this, [](AdsManager& m, const std::string& error) {
        m.ShowDebugLogs("Rewarded Ad Failed to load: " + error);
        m.RetryLater(&AdsManager::LoadRewardedAd);
      }),
      .shown = WhileAlive(*this, [](AdsManager& m) { m.ShowDebugLogs("Rewarded Ad Dispalyed"); }),
      .showFailed = WhileAlive(*this, [](AdsManager& m, const std::string& error) {
        m.ShowDebugLogs("Rewarded Failed to display: " + error);
        m.LoadRewardedAd();
      }),
      // The network's reward label and amount mean nothing here: the requester knows its reward.
      .reward = WhileAlive(*this, [](AdsManager&) { NotifyReward(); }),
      .closed = WhileAlive(*this, [](AdsManager& m) {
        m.ShowDebugLogs("Rewarded Ad Closed");
        m.LoadRewardedAd();
      }),
  });
  LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
  engine::PrimaryAds* ads = sdk();
  if (!ads) return;
  // Same guard as in LoadInterstitial: a ready ad is kept and nothing is requested.
  if (ads->IsReady(rewardedID)) return ShowDebugLogs("Rewarded Ad Already Loaded");
  ShowDebugLogs("Load Rewarded Ad Called");
  ads->Load(engine::AdKind::Rewarded, rewardedID);
}

bool AdsManager::IsRewardedAdReady() const {
  const engine::PrimaryAds* ads = sdk();
  return ads && ads->IsReady(rewardedID);
}

void AdsManager::ShowRewardedAd(RewardUserDelegate _delegate) {
  // Stored before Show, since the reward callback calls whatever NotifyReward holds at that
  // moment. A new request replaces the previous requester's callback.
  NotifyReward = std::move(_delegate);
  ShowDebugLogs("Show Rewarded Called");
  AppOpenAdManager::isInterstialAdPresent = true;
  if (engine::PrimaryAds* ads = sdk()) ads->Show(rewardedID);
}

void AdsManager::ShowRewardedAdTest() {
  // Takes the normal path, so it also replaces any stored reward callback. The handle covers a
  // reward reported after the manager is gone.
  ShowRewardedAd(RewardUserDelegate([self = engine::Handle<AdsManager>(this)] {
    if (AdsManager* manager = self.get()) manager->GiveRewardNow();
  }));
}

void AdsManager::GiveRewardNow() { ShowDebugLogs("Reward Given Successfully!"); }

// --- banner ---

void AdsManager::InitializeBannerAds() {
  engine::PrimaryAds* ads = sdk();
  if (!ads || !AdsOn()) return;
  // A created banner loads by itself; its strip has no background of its own around the ad.
  ads->SetCallbacks(bannerID, {
      .loaded = WhileAlive(*this, [](AdsManager& m) {
        m.ShowDebugLogs("Banner Ad Loaded");
        // IsBannerReady returns this flag rather than asking the network, so these two callbacks
        // are what keep it current.
        m.isBannerInitialized = true;
      }),
      .loadFailed = WhileAlive(*this, [](AdsManager& m, const std::string& error) {
        m.ShowDebugLogs("Banner Ad Failed To Load " + error);
        m.isBannerInitialized = false;
      }),
      .shown = {},
      .showFailed = {},
      .reward = {},
      .closed = {},
  });
  ads->Load(engine::AdKind::Banner, bannerID);
}

void AdsManager::ShowBanner() {
  if (!AdsOn()) return;
  if (engine::PrimaryAds* ads = sdk()) ads->ShowBanner(bannerID, engine::BannerPosition::Bottom);
}

void AdsManager::HideBanner() {
  // No ads status check here, unlike ShowBanner: a banner already on screen can still be hidden
  // after the status changes.
  if (engine::PrimaryAds* ads = sdk()) ads->HideBanner(bannerID);
}

void AdsManager::DestroyBanner() {
  engine::PrimaryAds* ads = sdk();
  if (!ads) return;
  // Hidden first, then discarded, so the unit is off screen before the network drops it.
  ads->HideBanner(bannerID);
  ads->Discard(bannerID);
}

}  // namespace game
