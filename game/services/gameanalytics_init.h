#pragma once
// The start-up component of the analytics service, placed in the first scene that runs: it starts
// the service and keeps the two remote switches of the run-time state in step with the remote
// configuration.
//
//   OnEnable   registers GARemoteConfigs with the remote configuration's change notification
//   Start      initialises the service, once per run (every scene holds this component): the
//              remote configuration is read at once
//   OnDisable  removes the registration
//
// The remote values take effect at the next check of whoever reads them ("1" switches a feature
// on, any other text off). A malformed remote configuration file is logged by the service and
// ignored, so the values read before (at first the defaults "1") stay.

#include "engine/object/component.h"
#include "engine/sdk/remote_config.h"

namespace game {

class GameanalyticsInit : public engine::Component {
 public:
  /// Reads "stkmn" into Constants::stickmanCheckpoint, then "enableAds" into
  /// Constants::showAllAds, each with the default "1". Runs at every change notification; does
  /// nothing without a remote configuration service.
  static void GARemoteConfigs();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::RemoteConfig::Subscription registration_;  ///< held while enabled
};

}  // namespace game
