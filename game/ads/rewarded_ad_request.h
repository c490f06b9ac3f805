#pragma once
// The one way the game asks for a rewarded ad. Every rewarded action (skip, hint, gift,
// multiplier, daily reward, keys, shop unlocks, free coins) goes through Show:
//
//   1. with ads switched on remotely (Constants::showAllAds "1"; a requester whose gate is
//      RewardedAdGate::None skips this test), the AdsManager present and its rewarded ad ready:
//      AdsManager::ShowRewardedAd with the primary reward; done;
//   2. else, with ads switched on, the MediationHandler present and its rewarded ad ready:
//      MediationHandler::ShowRewardedVideo with the secondary reward; done;
//   3. else the requester's fallback: its toast text (when the scene has a toast) and its log
//      line. Nothing is granted.
//
// The reward runs only when the network reports that the ad played to its end; closing the ad
// early grants nothing and tells the requester nothing. The facade and the handler are the live
// instances at the moment of the request; either may be absent.
//
// A requester binds its reward method so that a reward arriving after the requester is gone
// (its scene unloaded) is dropped:
//
//   // single-reward form: the same method for both networks
//   void MultiplierControl::GetPressed() {
//     RewardedAdRequest::Show(RewardedAdRequest::Bind(*this, &MultiplierControl::GiveReward),
//                             kNetworkNotAvailable);
//   }
//   // two-callback form: the button handler builds both callbacks and passes them on
//   void RegularRewards::GetNowButtonPressed() {
//     LoadRewardedAd(AdsManager::RewardUserDelegate(RewardedAdRequest::Bind(*this, &RegularRewards::RewardGiver)),
//                    MediationHandler::RewardUserDelegate(RewardedAdRequest::Bind(*this, &RegularRewards::RewardGiver)));
//   }
//   void RegularRewards::LoadRewardedAd(AdsManager::RewardUserDelegate adsManagerMethod,
//                                       MediationHandler::RewardUserDelegate mediationMethod) {
//     RewardedAdRequest::Show(std::move(adsManagerMethod), std::move(mediationMethod), kNetworkNotFound);
//   }

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "game/ads/ads_manager.h"
#include "game/ads/mediation_handler.h"

namespace game {

/// What a requester tells the player, and writes to the log, when no network has an ad.
struct RewardedAdFallback {
  std::string toast;
  std::string log;
};

/// The fallback of most requesters.
inline const RewardedAdFallback kNetworkNotAvailable{"Network not available", "Network not available"};
/// The fallback of the daily reward and the treasure room.
inline const RewardedAdFallback kNetworkNotFound{"Network Not Found", "Regular reward: RAd Network not found"};

/// Whether the remote ad switch may stop a request.
enum class RewardedAdGate {
  RemoteAdSwitch,  ///< only while Constants::showAllAds is "1" (every requester but one)
  None,            ///< whatever the switch says (the level-complete gift claim)
};

class RewardedAdRequest {
 public:
  RewardedAdRequest() = delete;

  /// The two-callback form. True when an ad was shown.
  static bool Show(AdsManager::RewardUserDelegate primaryReward, MediationHandler::RewardUserDelegate secondaryReward,
                   const RewardedAdFallback& fallback, RewardedAdGate gate = RewardedAdGate::RemoteAdSwitch);
  /// The single-reward form: `reward` serves both networks. True when an ad was shown.
  static bool Show(const std::function<void()>& reward, const RewardedAdFallback& fallback,
                   RewardedAdGate gate = RewardedAdGate::RemoteAdSwitch);

  /// `requester.*reward()`, skipped once the requester is gone.
  template <class T>
  static std::function<void()> Bind(T& requester, void (T::*reward)()) {
    return [self = engine::Handle<T>(&requester), reward] {
      if (T* live = self.get()) (live->*reward)();
    };
  }
};

}  // namespace game
