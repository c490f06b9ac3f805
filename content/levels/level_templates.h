#pragma once
// The content templates a level file may name with "prefab", built into the named object.

#include <string>

#include "engine/object/prefab.h"

namespace game::content {

/// The template of this name, or an empty Prefab.
engine::Prefab LevelTemplate(const std::string& name);
bool HasLevelTemplate(const std::string& name);

}  // namespace game::content
