#pragma once
// The game's second source of ads, as the rest of the game sees it: an interstitial, a video
// interstitial, a rewarded ad and a small banner of the second ad network, each with its loading
// status. The game falls back to it when the primary facade (AdsManager) has no ad ready: for a
// rewarded ad (through RewardedAdRequest), for the full-screen ad at a level's end, and for the
// banner. AdmobAdsManager is its one implementation.
//
// The two full-screen kinds take turns through Constants::showInterstitial (starts true):
// LoadAd loads the kind whose turn it is, ShowAd shows it and passes the turn.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/sdk/ad_presentation.h"
#include "game/ads/reward_delegate.h"

namespace game {

/// Loading status of one unit: NotLoaded -> (load) Loading -> Loaded or NoInventory; showing sets
/// NotLoaded again.
enum class AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

class MediationHandler : public engine::Component {
 public:
  using RewardUserDelegate = RewardDelegate<MediationHandler>;

  static inline engine::Handle<MediationHandler> instance;  ///< the live handler, claimed by the implementation

  static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;   ///< interstitial
  static inline AdLoadingStatus vAdStatus = AdLoadingStatus::NotLoaded;   ///< video interstitial
  static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;   ///< rewarded
  static inline AdLoadingStatus sbAdStatus = AdLoadingStatus::NotLoaded;  ///< small banner
  static inline AdLoadingStatus mbAdStatus = AdLoadingStatus::NotLoaded;  ///< medium banner

  virtual void LoadSmallBanner() = 0;
  virtual void HideSmallBannerEvent() = 0;
  virtual void ShowSmallBanner(engine::BannerPosition position) = 0;
  virtual void LoadMediumBanner() = 0;
  virtual void HideMediumBannerEvent() = 0;
  virtual void ShowMediumBanner(engine::BannerPosition position) = 0;
  virtual bool IsRewardedAdReady() const = 0;
  virtual bool IsVideoAdReady() const = 0;
  virtual bool IsInterstitialAdReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void LoadVideo() = 0;
  virtual bool IsSmallBannerReady() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowVideo() = 0;
  /// Shows the rewarded ad if loaded; `_delegate` runs only when the network reports the reward.
  virtual void ShowRewardedVideo(RewardUserDelegate _delegate) = 0;

  /// Loads the full-screen kind whose turn it is (at every game-scene start).
  void LoadAd();
  /// Shows the full-screen kind whose turn it is and passes the turn to the other.
  void ShowAd();
};

}  // namespace game
