#pragma once
// The main menu's controller: the play button opens the level panel, its close button hides it,
// and the menu's links (rate us, more games, the two social pages) and quit. Every operation is
// bound to a menu button and sends its design event first. Quitting is asked first: the power
// button (and Esc on the bare menu) opens a small question whose YES quits.
//
// When created: a second live menu controller destroys its whole object. Once before its first
// frame: the level panel and the quit question start hidden. The screen is portrait on every platform the game runs
// on, so there is no orientation to force.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "game/state/game_settings.h"
#include "game/shell/shell_settings.h"

namespace game {

class MainSCgmManager : public engine::Component {
 public:
  static inline engine::Handle<MainSCgmManager> instance;  ///< the menu's one controller

  // Settings.
  const GeneralGameSettings* general_gamesettings = nullptr;  ///< more-games page, social names
  const AppLinks* links = nullptr;                            ///< store and social addresses
  engine::Handle<engine::Object> level_panel;                 ///< the level-list panel
  engine::Handle<engine::Object> quit_panel;                  ///< "Quit the game?" with YES and NO

  void Awake() override;
  void Start() override;

  /// Play: shows the level panel.
  void clickOnPlay();
  /// The level panel's close button.
  void clickONcloseLevelbtn();
  /// The photo-sharing profile of `general_gamesettings.instagram_username`.
  void clickOnInstagram();
  /// The social-network page of `general_gamesettings.facebook_page_ID`.
  void clickOnFacebookBtn();
  /// Reports "Menu:ApplicationQuit", then quits the app (the quit question's YES).
  void clickOnQuit();
  /// Shows the quit question.
  void AskToQuit();
  /// The quit question's NO: hides it, the menu carries on.
  void CloseQuitPanel();
  void Click_SettingsButton();
  void closeSettingPanel();
  /// The maker's developer page in the store.
  void clickOnMoreGames();
  /// The store's details page of this app.
  void RateUs();
  void PrivacyPanelOpen();
  void PrivacyPanelClose();
};

}  // namespace game
