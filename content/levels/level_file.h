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
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/state/json_fields.h"

namespace game::content {

/// What a level file may hold. Every number is checked against these when the file is read, so
/// that nothing the physics or the drawing cannot handle gets through: the field is about 31 units
/// wide and 64 high, so room to spare, but no further.
struct LevelLimits {
  static constexpr float kExtent = 100.0f;          ///< |x| and |y| of every position and point, level coordinates
  static constexpr float kSmallestSize = 0.02f;     ///< box side, circle radius, polygon width, in world units
  static constexpr float kLargestSize = 200.0f;     ///< the same, largest
  static constexpr float kSmallestArea = 0.0004f;   ///< of a polygon, in world units squared
  static constexpr float kSmallestScale = 0.01f;    ///< |scale| of an object and of it within its parents
  static constexpr float kLargestScale = 100.0f;
  static constexpr float kLargestRotation = 360.0f;  ///< |rotation| in degrees
  static constexpr float kSmallestMass = 0.001f;
  static constexpr float kLargestMass = 10000.0f;
  static constexpr float kLargestGravityScale = 100.0f;  ///< |gravityScale|
  static constexpr std::size_t kMostPolygonPoints = 64;
  static constexpr std::size_t kMostStrokePoints = 1000;
  static constexpr float kLongestStroke = 1000.0f;  ///< along the hint's stroke, world units
  static constexpr std::size_t kMostObjects = 500;  ///< in the whole tree
  static constexpr std::size_t kMostDynamicBodies = 50;
  static constexpr std::size_t kMostComponents = 500;  ///< in the whole tree: each may bring colliders
  static constexpr int kDeepestNesting = 8;  ///< children of children ...; the level's objects are depth 1
};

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

/// The strokes a player draws without reading a level (`inkroad verify-levels --lazy` draws them),
/// by the names a level file uses to let one of them win it.
inline const std::vector<std::string>& LazyStrokeNames() {
  static const std::vector<std::string> names = {
      "flat",           "flat lower",         "car to flag",      "flat at the flag",
      "arch",           "flat to the edge",   "flat one lower",   "ramp over the flag",
      "ramp to the flag", "low arch",         "high arch",        "flat high"};
  return names;
}

struct LevelFile {
  std::string file;
  std::string name;
  /// The lazy strokes that may win this level: those that draw its idea anyway (the first gap's bridge).
  std::vector<std::string> lazyWins;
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

/// A number under `key` from `lowest` to `highest`, `fallback` when absent; an error naming the range.
float NumberIn(const game::JsonFields& at, std::string_view key, float fallback, float lowest, float highest);
/// A point [x, y] under `key` within LevelLimits::kExtent either way.
engine::Vec2 LevelPoint(const game::JsonFields& at, std::string_view key);

/// Reads and checks one level file; a problem is a game::ContentError naming the file and path.
LevelFile ReadLevelFile(const std::filesystem::path& file, const LevelVocabulary& vocabulary);

}  // namespace game::content
