/*
 * Makes the enemy car and the stick figure available to level files. Each kind has a reader that
 * turns JSON fields into its settings struct, and one shared factory wires that reader to a
 * template function. The same reader runs at checking and at building, so both see the same
 * defaults and limits.
 */
#include <string>
#include <vector>

#include "content/cars/enemy_car.h"
#include "content/cars/stick_figure.h"
#include "content/levels/component_kind.h"

namespace game::content {
namespace {

using engine::Object;

/// "facing": "left" (the default) or "right"; true for left.
bool FacingLeft(const game::JsonFields& settings) {
  // The default is written here and not taken from the settings structs. For the stick figure it
  // agrees with facingLeft = true; changing one means changing the other.
  const std::string facing = settings.StringOr("facing", "left");
  if (facing != "left" && facing != "right") settings.Fail("facing", "must be \"left\" or \"right\"");
  return facing == "left";
}

EnemyCarSettings EnemyCarOf(const game::JsonFields& settings) {
  // Absent fields fall back to the struct's own initial values, so those defaults are kept in one
  // place. The designated initializers below must follow the order in which the struct declares
  // its fields.
  const EnemyCarSettings defaults;
  return {.speed = Positive(settings, "speed", defaults.speed),
          .torque = Positive(settings, "torque", defaults.torque),
          .facingLeft = FacingLeft(settings)};
}

StickFigureSettings StickFigureOf(const game::JsonFields& settings) {
  const StickFigureSettings defaults;
  return {.facingLeft = FacingLeft(settings), .shirt = settings.ColorOr("shirt", defaults.shirt)};
}

/// A kind that checks its fields and settings, then builds its template from them into the object.
template <class Settings>
ComponentKind Figure(std::string_view name, void (*rejectUnknown)(const game::JsonFields&),
                     Settings (*read)(const game::JsonFields&), engine::Prefab (*prefab)(const Settings&)) {
  return {name,
          [rejectUnknown, read](const game::JsonFields& settings) {
            rejectUnknown(settings);
            // The settings struct is thrown away; reading it is what raises the errors for bad
            // values.
            read(settings);
            return std::vector<std::string>{};
          },
          [read, prefab](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
            // The struct returned by read is a temporary that lives until BuildInto has returned,
            // so the template may refer to it while building.
            prefab(read(settings)).BuildInto(object);
          },
          {}};
}

}  // namespace

// The lambdas that list the allowed fields capture nothing, which lets them convert to the plain
// function pointers the factory takes.
std::vector<ComponentKind> FigureKinds() {
  return {
      Figure<EnemyCarSettings>(
          "EnemyCar",
          [](const game::JsonFields& settings) { settings.RejectUnknownFields({"kind", "speed", "torque", "facing"}); },
          EnemyCarOf, EnemyCarPrefab),
      Figure<StickFigureSettings>(
          "StickFigure", [](const game::JsonFields& settings) { settings.RejectUnknownFields({"kind", "facing", "shirt"}); },
          StickFigureOf, StickFigurePrefab),
  };
}

}  // namespace game::content
