#pragma once
// The game's front to the mediation ad network (the primary network of the SDK layer): it starts
// the SDK, keeps one interstitial, one rewarded and one banner unit loaded, retries failed loads
// with a growing delay, shows ads on request and hands a rewarded ad's reward to whoever asked.
//
// One facade lives for the whole run: created in the first scene that holds one and kept across
// scene loads; a later copy destroys its own object. Without the primary network (a bare test
// engine) it does nothing and nothing is ready.
//
// Life of the units:
//   created       SDK key passed, SDK started; once it reports: rewarded unit set up and loaded,
//                 then the banner created (ads status 1)
//   scene start   the level flow sets up the interstitial (ads status 1) and shows the banner
//   load failed   retried after 2, 4, 8, 16, 32, 64 s, then every 64 s; the count of failures is
//                 shared by the interstitial and the rewarded unit, and a load of either resets it
//   closed, or failed to display   loaded again at once
//
// The saved ads status (PreferenceManager::GetAdStatus, 1 = on) gates the interstitial and the
// banner, never the rewarded unit. Rewarded ads are asked for through RewardedAdRequest, not
// here directly: it checks readiness and falls back to the secondary handler.
//
// Every line of its log starts "GG >> ".

#include <string>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "game/ads/reward_delegate.h"

namespace engine {
class PrimaryAds;
}

namespace game {

class AdsManager : public engine::Component {
 public:
  using RewardUserDelegate = RewardDelegate<AdsManager>;

  static inline engine::Handle<AdsManager> instance;  ///< the live facade
  /// The callback of the rewarded ad shown last; kept until the next ShowRewardedAd.
  static inline RewardUserDelegate NotifyReward;

  // Settings.
  std::string applovinSdkKey;
  std::string interstitialID;
  std::string bannerID;
  std::string mrecID;  ///< a medium-rectangle unit; the game shows none
  std::string rewardedID;

  // Run-time state.
  bool isBannerInitialized = false;  ///< the banner has loaded (false again after a failed load)
  int retryAttempt = 0;              ///< consecutive load failures of the interstitial and rewarded units

  /// Registers the SDK-initialised callback, passes the SDK key, starts the SDK, then keeps this
  /// object across scene loads.
  void Awake() override;

  /// Ads status 1 only: the interstitial callbacks, then a load.
  void InitializeInterstitialAds();
  bool IsInterstitialReady() const;
  /// Ads status 1 and a ready interstitial only: marks the coming return to the app as the end
  /// of an ad (no app-open ad then) and shows it.
  void ShowInterstitial();

  /// The rewarded callbacks, then a load; whatever the ads status.
  void InitializeRewardedAds();
  bool IsRewardedAdReady() const;
  /// Stores `_delegate` as NotifyReward, marks the coming return to the app as the end of an ad
  /// and shows the rewarded ad. Checks neither readiness nor the ads status: callers check
  /// readiness first. The reward is granted only when the network reports it.
  void ShowRewardedAd(RewardUserDelegate _delegate);
  /// A rewarded ad whose reward only logs "Reward Given Successfully!".
  void ShowRewardedAdTest();

  /// Ads status 1 only: creates the banner at the bottom centre with its callbacks (it loads).
  void InitializeBannerAds();
  bool IsBannerReady() const { return isBannerInitialized; }
  /// Ads status 1 only: shows the banner at the bottom of the screen.
  void ShowBanner();
  void HideBanner();
  /// Takes the banner away for good; InitializeBannerAds creates it again.
  void DestroyBanner();

 private:
  void OnSdkInitialized();
  void LoadInterstitial();
  void LoadRewardedAd();
  /// Counts a failure and calls `load` again after 2 to the power min(6, failures) seconds.
  void RetryLater(void (AdsManager::*load)());
  void GiveRewardNow();
  void ShowDebugLogs(const std::string& log) const;
  static bool AdsOn();
  engine::PrimaryAds* sdk() const;
};

}  // namespace game
