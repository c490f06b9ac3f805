#pragma once
// The main menu: the game's name, the menu car driving past the drawing demonstration, the play
// button that opens the level panel, and a row of round buttons. Object names, for scripts:
//
//   PlayButton, SettingsButton, RateUsButton, MoreGamesButton, InstagramButton, FacebookButton,
//   QuitButton; on the level panel LevelButton1 ... LevelButtonN, LevelPagePreviousButton,
//   LevelPageNextButton and LevelPanelCloseButton; the settings panel's own (settings_panel.h).

#include <memory>

#include "content/game_configuration.h"
#include "engine/object/scene.h"

namespace game::content {

void BuildMainMenu(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration);

}  // namespace game::content
