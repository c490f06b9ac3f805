#pragma once
// The second ad network's milestones as analytics design events.

#include <string>

namespace game {

/// The milestones. Those up to RewardedAdFailedToShow have a design event id; the banner
/// milestones after it send nothing.
enum class AdmobGAEvents {
  Initializing, Initialized, LoadInterstitialAd, LoadVideoAd, LoadRewardedAd, InterstitialAdLoaded, VideoAdLoaded,
  RewardedAdLoaded, ShowInterstitialAd, ShowVideoAd, ShowRewardedAd, InterstitialAdWillDisplay, VideoAdWillDisplay,
  RewardedAdWillDisplay, InterstitialAdDisplayed, VideoAdDisplayed, RewardedAdDisplayed, InterstitialAdNoInventory,
  VideoAdNoInventory, RewardedAdNoInventory, RewardedAdStarted, RewardedAdReward, InterstitialAdClicked,
  VideoAdClicked, RewardedAdClicked, InterstitialAdClosed, VideoAdClosed, RewardedAdClosed, AdaptersInitialized,
  AdaptersNotInitialized, RewardedAdFailedToShow,
  LoadSmallBanner, LoadMediumBanner, ShowSmallBanner, ShowMediumBanner, SmallBannerLoaded, MediumBannerLoaded,
  SmallBannerNoInventory, MediumBannerNoInventory, SmallBannerDisplayed, MediumBannerDisplayed, SmallBannerClicked,
  MediumBannerClicked, SmallBannerClosed, MediumBannerClosed,
};

class AdmobGA_Helper {
 public:
  AdmobGA_Helper() = delete;

  /// The milestone's design event ("Admob:Initializing", ...), or nothing for the banner ones.
  static void GA_Log(AdmobGAEvents log);
  /// A design event with this id and nothing else (no log line). Without an analytics service
  /// it is dropped.
  static void LogGAEvent(const std::string& log);
};

}  // namespace game
