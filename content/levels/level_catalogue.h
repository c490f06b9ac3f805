#pragma once
// The authored levels: the level list of the configuration with every level file read, checked
// and made into its template.

#include <filesystem>
#include <memory>
#include <vector>

#include "content/levels/level_file.h"
#include "game/state/game_settings.h"

namespace game::content {

/// The level list with, for each entry, the file it was made from (its hint stroke, say).
struct LevelCatalogue {
  game::GameLevelSettings settings;
  std::vector<std::shared_ptr<const LevelFile>> files;  ///< parallel to settings.game_levels
};

/// Reads `<content>/config/game_level_settings.json` and every level file it names from
/// `<content>/levels/`. Anything wrong is a game::ContentError naming the file and JSON path.
LevelCatalogue LoadLevelCatalogue(const std::filesystem::path& contentDir);

/// The names level files may use: content templates and component kinds.
const LevelVocabulary& GameLevelVocabulary();

}  // namespace game::content
