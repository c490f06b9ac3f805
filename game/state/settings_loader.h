#pragma once
// Reading the two configuration assets from their JSON files. Templates are named in the files
// and looked up through the content's registry; an unknown name, a missing or malformed field is
// a ContentError naming the file and the JSON path.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/object/prefab.h"
#include "game/state/game_settings.h"
#include "game/state/json_fields.h"

namespace game {

/// The template of this name, or an empty Prefab when there is none.
using PrefabLookup = std::function<engine::Prefab(const std::string& name)>;

GeneralGameSettings LoadGeneralGameSettings(const std::filesystem::path& file, const PrefabLookup& cars);
/// `levels` looks up a level template by its file name; `blocks` the building blocks.
GameLevelSettings LoadGameLevelSettings(const std::filesystem::path& file, const PrefabLookup& levels,
                                        const PrefabLookup& blocks);

/// The kind named in the file ("ground", "winFlag", ...).
PrefabsLevel ReadPrefabsLevel(const JsonFields& at, std::string_view key);

}  // namespace game
