#include "content/levels/level_catalogue.h"

#include <memory>

#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "content/levels/level_templates.h"
#include "game/core/settings_loader.h"

namespace game::content {
namespace {

/// The component kinds level files may add, with the objects their settings refer to.
/// The level elements (hazards, plates, pickups) join this list as they are built.
std::optional<std::vector<std::string>> CheckComponent(const std::string& /*kind*/, const game::JsonFields& /*settings*/) {
  return std::nullopt;
}

void AddComponent(const LevelComponent& component, engine::Object& /*object*/, const LevelObjectFinder& /*find*/) {
  component.settings.Fail("kind", "no builder for component kind \"" + component.kind + "\"");
}

}  // namespace

const LevelVocabulary& GameLevelVocabulary() {
  static const LevelVocabulary vocabulary{HasLevelTemplate, CheckComponent};
  return vocabulary;
}

LevelCatalogue LoadLevelCatalogue(const std::filesystem::path& contentDir) {
  const std::filesystem::path levelsDir = contentDir / "levels";
  const LevelParts parts{LevelTemplate, AddComponent};
  LevelCatalogue catalogue;
  auto levelByFile = [&](const std::string& name) -> engine::Prefab {
    const std::filesystem::path file = levelsDir / name;
    // Only plain file names of the levels folder: a level list cannot reach other files.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.' ||
        !std::filesystem::is_regular_file(file)) {
      return {};
    }
    auto level = std::make_shared<const LevelFile>(ReadLevelFile(file, GameLevelVocabulary()));
    catalogue.files.push_back(level);
    return MakeLevelPrefab(level, parts);
  };
  catalogue.settings =
      game::LoadGameLevelSettings(contentDir / "config" / "game_level_settings.json", levelByFile, LevelTemplate);
  return catalogue;
}

}  // namespace game::content
