/*
 * Makes bombs, fire, stones, spike plates and lasers available to level files. Kinds that take
 * just a size share one factory, while the bomb and the laser are written out. None of them refers
 * to another object, so their checks return empty name lists and their add functions ignore the
 * finder.
 */
#include <string>
#include <vector>

#include "content/levels/component_kind.h"
#include "game/elements/hazard_prefabs.h"
#include "game/elements/laser.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;

// Defaults for absent fields. Check and add both read them from here, so a level is built with the
// values it was checked with.
constexpr Vec2 kFireSize{2.0f, 2.0f};
constexpr Vec2 kSpikesSize{2.0f, 0.9f};
constexpr float kStoneSize = 1.5f;
constexpr float kLaserSpeed = 4.0f;
constexpr float kLaserLength = 1.0f;

/// A kind whose only setting is an optional size, passed to its template.
template <class Size>
ComponentKind Sized(std::string_view name, engine::Prefab (*prefab)(Size), Size (*read)(const game::JsonFields&)) {
  // Size is a Vec2 for a width and height or a float for a single measure. The reader holds the
  // default and the limits, so check and add need no knowledge of either.
  return {name,
          [read](const game::JsonFields& settings) {
            settings.RejectUnknownFields({"kind", "size"});
            read(settings);
            return std::vector<std::string>{};
          },
          [prefab, read](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
            prefab(read(settings)).BuildInto(object);
          },
          {}};
}

}  // namespace

// Size is spelled out for the sized kinds because a lambda cannot be used to deduce it; once it is
// known, the lambda converts to a function pointer, provided it captures nothing.
std::vector<ComponentKind> HazardKinds() {
  return {
      {"Bomb",
       [](const game::JsonFields& settings) {
         settings.RejectUnknownFields({"kind"});
         return std::vector<std::string>{};
       },
       [](const game::JsonFields&, Object& object, const LevelObjectFinder&) { game::BombPrefab().BuildInto(object); },
       {}},
      Sized<Vec2>("Fire", game::FirePrefab,
                  [](const game::JsonFields& settings) { return PositiveSize(settings, "size", kFireSize); }),
      Sized<float>("Stone", game::StonePrefab,
                   [](const game::JsonFields& settings) { return Positive(settings, "size", kStoneSize, LevelLimits::kLargestSize); }),
      Sized<Vec2>("sharpObstacle", game::SpikePlatePrefab,
                  [](const game::JsonFields& settings) { return PositiveSize(settings, "size", kSpikesSize); }),
      {"Laser",
       [](const game::JsonFields& settings) {
         settings.RejectUnknownFields({"kind", "speed", "length", "fireLaser"});
         Positive(settings, "speed", kLaserSpeed);
         Positive(settings, "length", kLaserLength);
         settings.BoolOr("fireLaser", false);
         return std::vector<std::string>{};
       },
       [](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
         game::LaserPrefab().BuildInto(object);
         // The component is dereferenced without a null test, so the template must bring a Laser
         // and must be built first.
         auto& laser = *object.GetComponent<game::Laser>();
         laser.speedMultiplier = Positive(settings, "speed", kLaserSpeed);
         laser.fireLaser = settings.BoolOr("fireLaser", false);
         // The length becomes the x scale of the laser's own object and leaves y and z at 1: a
         // length of 3 stretches it to three times its unscaled extent along its x axis without
         // thickening it.
         laser.laser->transform().SetLocalScale({Positive(settings, "length", kLaserLength), 1.0f, 1.0f});
       },
       {}},
  };
}

}  // namespace game::content
