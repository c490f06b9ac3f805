#pragma once
// The component kinds level files may add: one entry per kind, with the check of its settings
// (which also names the objects it refers to, so missing references are found at reading time)
// and how it is added to an object. Each family of level elements lists its kinds in its own
// file; the catalogue puts them together.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/level_builder.h"
#include "engine/base/math.h"
#include "engine/object/object.h"
#include "game/state/json_fields.h"

namespace game::content {

struct ComponentKind {
  std::string_view name;
  std::function<std::vector<std::string>(const game::JsonFields&)> check;
  std::function<void(const game::JsonFields&, engine::Object&, const LevelObjectFinder&)> add;
  std::string_view targetKind;  ///< the object named under `targetField` must carry this kind ("" = none)
  std::string_view targetField = "target";
  // How the error for a target without `targetKind` words it:
  // the <name> <targetRole> "<object>" <targetVerb> "<target>", which has no <targetKind> component
  std::string_view targetRole = "plate";
  std::string_view targetVerb = "switches";
  /// What the kind asks of the object carrying it (its shape, body, tag), or nothing.
  std::function<void(const LevelObject& object, const game::JsonFields& settings)> checkObject = nullptr;
};

/// Coins, keys, fading groups, plates, motion, the no-draw zone, hide-on-start.
std::vector<ComponentKind> ElementKinds();
/// Bombs, fire, lasers, stones, spike plates.
std::vector<ComponentKind> HazardKinds();
/// Teleporters and their entrances.
std::vector<ComponentKind> TeleportKinds();
/// The enemy car and the stick figures.
std::vector<ComponentKind> FigureKinds();
/// Crates, balls, planks and see-saws.
std::vector<ComponentKind> PropKinds();

// Helpers for the kinds' settings.

/// The object names listed under `key`, each a string.
std::vector<std::string> Names(const game::JsonFields& settings, std::string_view key);
/// Settings larger than this are refused (speeds, torques, times): no level needs them.
inline constexpr float kLargestSetting = 100000.0f;
/// A positive number of at most `largest` under `key`, `fallback` when absent.
float Positive(const game::JsonFields& settings, std::string_view key, float fallback,
               float largest = kLargestSetting);
/// A size [w, h] under `key`, both sides positive and at most LevelLimits::kLargestSize, `fallback` when absent.
engine::Vec2 PositiveSize(const game::JsonFields& settings, std::string_view key, engine::Vec2 fallback);
/// The level object named `name` (given under `key`); an error naming it when the level has none.
engine::Object& Resolve(const LevelObjectFinder& find, const game::JsonFields& settings, std::string_view key,
                        const std::string& name);
inline engine::Vec3 Point3(engine::Vec2 point) { return {point.x, point.y, 0.0f}; }

}  // namespace game::content
