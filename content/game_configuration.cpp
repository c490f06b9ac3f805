/*
 * Gathers everything the game is configured with into one shared, read-only object. The folder
 * layout is checked before the first loader runs, then the general settings, levels, shell and
 * shop are read in turn. The menu's level list comes last because it is derived from the shell's
 * level count and the authored levels.
 */
#include "content/game_configuration.h"

#include <algorithm>
#include <system_error>

#include "content/cars/car_prefabs.h"
#include "content/scenes/backgrounds.h"
#include "game/drawing/m_line.h"
#include "game/state/settings_loader.h"

namespace game::content {

std::shared_ptr<const GameConfiguration> LoadGameConfiguration(const std::filesystem::path& contentDir) {
  for (const char* folder : {"config", "levels"}) {
    std::error_code error;
    // The error_code form answers false for a path that cannot be examined instead of throwing a
    // filesystem error, so that case ends in ContentError too.
    if (!std::filesystem::is_directory(contentDir / folder, error)) {
      throw game::ContentError(contentDir.string() + ": not the game's content: it has no " + folder + "/ folder");
    }
  }
  auto configuration = std::make_shared<GameConfiguration>();
  configuration->general = game::LoadGeneralGameSettings(
      contentDir / "config" / "general_settings.json", [](const std::string& name) { return CarPrefab(name); });
  configuration->levels = LoadLevelCatalogue(contentDir);
  const auto shellFile = contentDir / "config" / "shell_settings.json";
  configuration->shell = game::LoadShellSettings(shellFile);
  // A card per price, each showing its item's picture: the prices and the pictures go together.
  configuration->shop = game::LoadShopSettings(contentDir / "config" / "shop_settings.json", MLine().colors.size(),
                                               static_cast<std::size_t>(BackgroundPageCount()));
  const auto& authored = configuration->levels.settings.game_levels;
  const std::size_t listed = std::max(static_cast<std::size_t>(configuration->shell.menuLevelCount), authored.size());
  configuration->menuLevels = configuration->levels.settings;
  configuration->menuLevels.game_levels.clear();
  // With 3 authored levels and a menuLevelCount of 8 the menu lists 1 2 3 1 2 3 1 2. With none
  // authored the loop never runs, which keeps the modulo from dividing by zero.
  for (std::size_t i = 0; i < listed && !authored.empty(); ++i) {
    configuration->menuLevels.game_levels.push_back(authored[i % authored.size()]);
  }
  return configuration;
}

}  // namespace game::content
