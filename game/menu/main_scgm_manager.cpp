/*
 * Turns the menu's button presses into panel switches, opened links and the quit call. The
 * handlers do not depend on one another; the only thing they change in the menu is whether a panel
 * is active. A missing panel or settings object skips just that action, while a handler's design
 * event and click sound still go out.
 */
#include "game/menu/main_scgm_manager.h"

#include "engine/object/single_instance.h"
#include "engine/platform/application.h"
#include "game/shell/shell_actions.h"

namespace game {

void MainSCgmManager::Awake() { engine::ClaimSingleInstance(instance, *this); }

void MainSCgmManager::Start() {
  // Loops over pointers to the two handles, so a panel left visible in the authored scene is
  // hidden and an unset one is skipped.
  for (const auto* panel : {&level_panel, &quit_panel}) {
    if (engine::Object* shown = panel->get()) shown->SetActive(false);
  }
}

void MainSCgmManager::clickOnPlay() {
  SendDesignEvent(services(), "Menu:PlayButtonPressed");
  if (engine::Object* panel = level_panel.get()) panel->SetActive(true);
  PlayClick();
}

void MainSCgmManager::clickONcloseLevelbtn() {
  SendDesignEvent(services(), "Menu:LevelPanelClosed");
  if (engine::Object* panel = level_panel.get()) panel->SetActive(false);
  PlayClick();
}

void MainSCgmManager::clickOnInstagram() {
  // The address is the base joined directly to the name with nothing put between them, so the base
  // must already end in whatever separator it needs.
  if (links && general_gamesettings) OpenLink(services(), links->instagramProfile + general_gamesettings->instagram_username);
}

void MainSCgmManager::clickOnFacebookBtn() {
  if (links && general_gamesettings) OpenLink(services(), links->facebookPage + general_gamesettings->facebook_page_ID);
}

void MainSCgmManager::clickOnQuit() {
  // Reported before quitting, since nothing after Quit can be relied on to run. Without an
  // application service the event is all that happens.
  SendDesignEvent(services(), "Menu:ApplicationQuit");
  if (auto* app = services().Find<engine::Application>()) app->Quit();
}

void MainSCgmManager::AskToQuit() {
  if (engine::Object* panel = quit_panel.get()) panel->SetActive(true);
  PlayClick();
}

void MainSCgmManager::CloseQuitPanel() {
  if (engine::Object* panel = quit_panel.get()) panel->SetActive(false);
  PlayClick();
}

void MainSCgmManager::Click_SettingsButton() {
  // Only the event and the click are handled here; this class holds no handle to a settings panel.
  SendDesignEvent(services(), "Menu:SettingsOpened");
  PlayClick();
}

void MainSCgmManager::closeSettingPanel() {
  SendDesignEvent(services(), "Menu:SettingsClosed");
  PlayClick();
}

void MainSCgmManager::clickOnMoreGames() {
  SendDesignEvent(services(), "Menu:MoreGamesPressed");
  // Unlike the social links, this address is used whole, so `links` is not needed.
  if (general_gamesettings) OpenLink(services(), general_gamesettings->moreGamesLink);
}

void MainSCgmManager::RateUs() {
  SendDesignEvent(services(), "Menu:RateUsPressed");
  if (links) OpenStorePage(services(), links->storeDetailsPage);
}

void MainSCgmManager::PrivacyPanelOpen() { SendDesignEvent(services(), "Menu:Settings:PrivacyPanelOpen"); }

void MainSCgmManager::PrivacyPanelClose() { SendDesignEvent(services(), "Menu:Settings:PrivacyPanelClose"); }

}  // namespace game
