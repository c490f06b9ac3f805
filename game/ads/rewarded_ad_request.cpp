/*
 * Offers one reward to two ad sources in a fixed order and returns as soon as one takes it, so at
 * most one of the two callbacks is handed on. True means that an ad was requested, not that the
 * reward was granted.
 */
#include "game/ads/rewarded_ad_request.h"

#include "engine/base/log.h"
#include "game/shell/shell_actions.h"
#include "game/state/constants.h"

namespace game {

bool RewardedAdRequest::Show(AdsManager::RewardUserDelegate primaryReward,
                             MediationHandler::RewardUserDelegate secondaryReward, const RewardedAdFallback& fallback,
                             RewardedAdGate gate) {
  // Without a gate the switch is not read; otherwise any value but "1", an empty one included,
  // rules out both sources and leads straight to the fallback.
  const bool adsOn = gate == RewardedAdGate::None || Constants::showAllAds == "1";
  if (AdsManager* primary = AdsManager::instance.get(); adsOn && primary && primary->IsRewardedAdReady()) {
    primary->ShowRewardedAd(std::move(primaryReward));
    return true;
  }
  if (MediationHandler* secondary = MediationHandler::instance.get();
      adsOn && secondary && secondary->IsRewardedAdReady()) {
    secondary->ShowRewardedVideo(std::move(secondaryReward));
    return true;
  }
  ShowToast(fallback.toast);
  engine::Log::Info(fallback.log);
  return false;
}

// Each source gets its own copy of the callable.
bool RewardedAdRequest::Show(const std::function<void()>& reward, const RewardedAdFallback& fallback,
                             RewardedAdGate gate) {
  return Show(AdsManager::RewardUserDelegate(reward), MediationHandler::RewardUserDelegate(reward), fallback, gate);
}

}  // namespace game
