#pragma once
// One level file, read and checked before anything is built from it.
//
// A level is the whole level template as a tree of objects (see content/levels/README.md).
// Reading refuses unknown fields, unknown shapes, body types, prefabs and component kinds, and
// references to objects that the level does not hold, each with the file and JSON path.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/json_fields.h"

namespace game::content {

/// A vector shape of an object: drawn, and solid or a trigger unless the collider says otherwise.
struct LevelShape {
  enum class Kind { None, Polygon, Box, Circle };
  Kind kind = Kind::None;
  std::vector<engine::Vec2> points;  ///< polygon, local units
  engine::Vec2 size{1.0f};           ///< box
  float cornerRadius = 0.0f;         ///< box
  float radius = 0.5f;               ///< circle
};

enum class LevelCollider { None, Solid, Trigger };
enum class LevelBody { None, Static, Kinematic, Dynamic };

/// A component to add, by kind, with its settings as authored (read by the kind's builder).
struct LevelComponent {
  std::string kind;
  game::JsonFields settings;
};

struct LevelObject {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  engine::Vec2 position{0.0f};
  float rotation = 0.0f;  ///< degrees about z
  engine::Vec2 scale{1.0f};
  std::string prefab;  ///< a content template built into this object first ("" = none)
  LevelShape shape;
  engine::Color color{1, 1, 1, 1};
  std::optional<engine::Color> outline;
  int sortingOrder = 0;
  LevelCollider collider = LevelCollider::None;
  LevelBody body = LevelBody::None;
  float mass = 1.0f;
  float gravityScale = 1.0f;
  std::vector<engine::Vec2> stroke;  ///< the hint's stroke (child 1 only), world units relative to the level
  std::vector<LevelComponent> components;
  std::vector<LevelObject> children;
};

struct LevelFile {
  std::string file;
  std::string name;
  std::vector<LevelObject> objects;  ///< children of the level root; [0] start point, [1] hint

  const std::vector<engine::Vec2>& hintStroke() const { return objects.at(1).stroke; }
};

/// What a level may name: content templates and component kinds (each kind checks its own settings
/// and names the objects it refers to, so that missing references are found at reading time).
struct LevelVocabulary {
  std::function<bool(const std::string& prefab)> hasPrefab;
  /// Checks a component's settings; returns the names of the objects it refers to.
  std::function<std::optional<std::vector<std::string>>(const std::string& kind, const game::JsonFields& settings)>
      checkComponent;
};

/// Reads and checks one level file; a problem is a game::ContentError naming the file and path.
LevelFile ReadLevelFile(const std::filesystem::path& file, const LevelVocabulary& vocabulary);

}  // namespace game::content
