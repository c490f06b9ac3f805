#include "content/game_configuration.h"

#include "content/cars/car_prefabs.h"
#include "game/state/settings_loader.h"

namespace game::content {

std::shared_ptr<const GameConfiguration> LoadGameConfiguration(const std::filesystem::path& contentDir) {
  auto configuration = std::make_shared<GameConfiguration>();
  configuration->general = game::LoadGeneralGameSettings(
      contentDir / "config" / "general_settings.json", [](const std::string& name) { return CarPrefab(name); });
  configuration->levels = LoadLevelCatalogue(contentDir);
  return configuration;
}

std::filesystem::path DefaultContentDir() { return INKROAD_CONTENT_DIR; }

}  // namespace game::content
