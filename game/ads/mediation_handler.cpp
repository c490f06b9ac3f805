/*
 * Alternates two full-screen ad kinds through one shared flag, which LoadAd only reads and ShowAd
 * flips.
 */
#include "game/ads/mediation_handler.h"

#include "game/state/constants.h"

namespace game {

void MediationHandler::LoadAd() {
  if (Constants::showInterstitial) {
    LoadInterstitial();
  } else {
    LoadVideo();
  }
}

void MediationHandler::ShowAd() {
  if (Constants::showInterstitial) {
    // Flipped before the call, so the turn passes whatever ShowInterstitial does.
    Constants::showInterstitial = false;
    ShowInterstitial();
  } else {
    Constants::showInterstitial = true;
    ShowVideo();
  }
}

}  // namespace game
