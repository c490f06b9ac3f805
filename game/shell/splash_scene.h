#pragma once
// The first scene's controller. It sets the app's frame rate, makes sure the starting car, line
// colour and page are owned, asks once for consent to the privacy notice, and then loads the game
// scene directly, so a returning player lands in their current level without the main menu.
//
// Start-up: with consent saved, the loading screen shows and the game scene loads 1 s later;
// without it, the consent panel shows and the first-run grants are made at once (before the
// player agrees; closing the app there makes them again on the next start, to the same effect).
// Car 0 is granted at every start either way. Agreeing saves consent, swaps the panel for the
// loading screen and loads the game scene 1 s later.

#include <string>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace game {

class SplashScene : public engine::Component {
 public:
  static constexpr float kLoadingSeconds = 1.0f;  ///< the loading screen shows this long

  // Settings.
  engine::Handle<engine::Object> privacyPanel;  ///< the consent panel: agree button, privacy-policy link
  engine::Handle<engine::Object> screenLoader;  ///< the loading screen
  int MaxFPSRate = 60;                          ///< the app's target frame rate
  std::string privacyPolicyPage;                ///< opened by the privacy-policy link

  /// The frame-rate policy.
  void Awake() override;
  /// Consent pending: the panel and the first-run grants; consent given: loading. Then car 0.
  void Start() override;

  /// The consent panel's agree button.
  void AgreeBtnPressed();
  /// The consent panel's privacy-policy link.
  void PrivacyPolicyLink();
  void LoadGameScene();
  /// Loads the main menu (nothing in the game calls it).
  void LoadMainMenuScene();
  /// The first-run grants: line colour 0 and page 0 owned and selected.
  void StartFunctions();

 private:
  /// The loading screen in place of the consent panel, and the game scene after it.
  void ShowLoading();
};

}  // namespace game
