#pragma once
// The authored configuration, read once at start-up: the general settings with the car list,
// the level list with every level file, the shell's settings and the shop's prices. Components receive pointers into it as settings; it
// lives as long as the game.

#include <filesystem>
#include <memory>

#include "content/levels/level_catalogue.h"
#include "game/state/game_settings.h"
#include "game/shell/shell_settings.h"
#include "game/shop/shop_settings.h"

namespace game::content {

struct GameConfiguration {
  game::GeneralGameSettings general;
  LevelCatalogue levels;
  game::ShellSettings shell;
  game::ShopSettings shop;  ///< the prices of the line skins and pages, one per catalogue picture
  /// The menu's level list: `shell.menuLevelCount` entries (or every authored level, if there are
  /// more), the authored levels over and over, as the level loader plays any level number past
  /// the last authored one.
  game::GameLevelSettings menuLevels;
};

/// Reads `<content>/config/` and `<content>/levels/`; anything wrong is a game::ContentError
/// naming the file and the JSON path, and the game refuses to start with it.
std::shared_ptr<const GameConfiguration> LoadGameConfiguration(const std::filesystem::path& contentDir);

}  // namespace game::content
