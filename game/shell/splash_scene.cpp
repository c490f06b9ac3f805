/*
 * Decides at start-up whether the player sees the consent panel or goes straight to loading. Both
 * routes meet in ShowLoading, which swaps the screens and schedules LoadGameScene; without
 * consent, that waits for AgreeBtnPressed.
 */
#include "game/shell/splash_scene.h"

#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "game/state/preference_manager.h"
#include "game/shell/shell_actions.h"

namespace game {

void SplashScene::Awake() {
  // The window loop paces its frames by the target rate itself, so there is no separate
  // vertical synchronisation to switch off.
  if (auto* app = services().Find<engine::Application>()) app->SetTargetFrameRate(MaxFPSRate);
}

void SplashScene::Start() {
  // Any status other than 0 counts as consent given.
  if (PreferenceManager::GetPrivacyPolicyStatus() != 0) {
    ShowLoading();
  } else {
    engine::SetActiveIfPresent(privacyPanel, true);
    StartFunctions();
  }
  PreferenceManager::SetUnlockStatusCar(0);
}

void SplashScene::AgreeBtnPressed() {
  SendDesignEvent(services(), "Splash:PrivacyPolicy:Agreed");
  PlayClick();
  // Consent is saved before the loading delay starts, so it does not depend on the game scene
  // being reached.
  PreferenceManager::SetPrivacyPolicyStatus();
  ShowLoading();
}

void SplashScene::PrivacyPolicyLink() {
  SendDesignEvent(services(), "Splash:PrivacyPolicy:BtnClick");
  PlayClick();
  OpenLink(services(), privacyPolicyPage);
}

void SplashScene::LoadGameScene() {
  SendDesignEvent(services(), "Splash:GameSceneLoad");
  services().Get<engine::SceneManager>().LoadScene("gameScene");
}

void SplashScene::LoadMainMenuScene() {
  SendDesignEvent(services(), "Splash:MainMenuLoad");
  services().Get<engine::SceneManager>().LoadScene("MainMenu");
}

// This also resets both selections to 0, so it belongs only on the path without consent: run for a
// returning player, it would discard their chosen line and page.
void SplashScene::StartFunctions() {
  PreferenceManager::SetUnlockStatusLine(0);
  PreferenceManager::SetSelectedLine(0);
  PreferenceManager::SetUnlockStatusPage(0);
  PreferenceManager::SetSelectedPage(0);
}

void SplashScene::ShowLoading() {
  engine::SetActiveIfPresent(privacyPanel, false);
  engine::SetActiveIfPresent(screenLoader, true);
  Invoke(&SplashScene::LoadGameScene, kLoadingSeconds);
}

}  // namespace game
