#pragma once
// Turning a checked level file into the level template the loader instantiates.

#include <functional>
#include <string>

#include "content/levels/level_file.h"
#include "engine/object/object.h"
#include "engine/object/prefab.h"

namespace game::content {

/// Finds the objects of the level copy being built, by name (for references between them).
using LevelObjectFinder = std::function<engine::Object*(const std::string& name)>;

/// How the level builder makes what a level file names.
struct LevelParts {
  /// The content template of this name (checked to exist when the file was read).
  std::function<engine::Prefab(const std::string& name)> prefab;
  /// Adds a component of `kind` to `object` from its settings; `find` resolves references.
  std::function<void(const LevelComponent& component, engine::Object& object, const LevelObjectFinder& find)>
      addComponent;
};

/// The whole level as a template: a root named after the file whose children are the file's
/// objects in order (child 0 the start point, child 1 the hint, inactive).
engine::Prefab MakeLevelPrefab(std::shared_ptr<const LevelFile> level, LevelParts parts);

/// Spacing of the hint's dots along its stroke, in world units.
inline constexpr float kHintDotSpacing = 0.45f;

}  // namespace game::content
