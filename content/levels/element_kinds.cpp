/*
 * Describes how level file entries for pickups, fading groups, plates, movers, no-draw zones and
 * hide-on-start become components. Small factories make a ComponentKind out of what differs
 * between similar kinds: a template function, a default value or a component type. A kind's check
 * refuses unknown fields and returns the names of the objects it refers to; its add reads the
 * settings for itself and changes the level object. Nothing is handed from check to add, so both
 * must agree on field names and defaults.
 */
#include <string>
#include <type_traits>
#include <vector>

#include "content/levels/component_kind.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/elements/coin.h"
#include "game/elements/element_prefabs.h"
#include "game/elements/fade_group.h"
#include "game/elements/key.h"
#include "game/elements/pressure_plates.h"
#include "game/presentation/move_sample.h"
#include "game/presentation/move_sample_once.h"
#include "game/presentation/turn_off.h"

namespace game::content {
namespace {

using engine::Object;

// The template function and the default time are captured by value because the returned entry
// outlives this call.
ComponentKind Pickup(std::string_view name, engine::Prefab (*prefab)(), float defaultTime) {
  return {name,
          [](const game::JsonFields& settings) {
            settings.RejectUnknownFields({"kind", "time"});
            return std::vector<std::string>{};
          },
          [prefab, defaultTime](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
            // The template is built into the level object first, since the component that receives
            // the time comes from it.
            prefab().BuildInto(object);
            const float time = Positive(settings, "time", defaultTime);
            // One factory serves both pickups: the component the template brought along gets the
            // time, and the lookup that finds null is skipped.
            if (auto* coin = object.GetComponent<game::Coin>()) coin->time = time;
            if (auto* key = object.GetComponent<game::Key>()) key->time = time;
          },
          {}};
}

// Group is the component to add, Appear or Disappear. The two kinds read the same fields and
// differ only in that component and in how a piece's collider is treated at the start.
template <class Group>
ComponentKind Fade(std::string_view name) {
  return {name,
          [](const game::JsonFields& settings) {
            settings.RejectUnknownFields({"kind", "pieces", "fadeSpeed"});
            Positive(settings, "fadeSpeed", 0.02f);
            // The names are returned as references, so a piece missing from the level can be
            // reported at reading time; an empty list is refused because the group would have
            // nothing to fade.
            auto pieces = Names(settings, "pieces");
            if (pieces.empty()) settings.Fail("pieces", "a fading group needs at least one piece");
            return pieces;
          },
          [](const game::JsonFields& settings, Object& object, const LevelObjectFinder& find) {
            auto& group = object.AddComponent<Group>();
            group.fadeSpeed = Positive(settings, "fadeSpeed", 0.02f);
            for (const std::string& name : Names(settings, "pieces")) {
              // A renderer made from a piece's own shape exists by now, because the level builder
              // adds components after it has built the objects. A piece without a renderer is an
              // error, not a silent gap in the group.
              auto* renderer = Resolve(find, settings, "pieces", name).GetComponent<engine::SpriteRenderer>();
              if (!renderer) settings.Fail("pieces", "\"" + name + "\" has no shape to fade");
              group.spriteRenderers.emplace_back(renderer);
              // A piece still to appear is not there yet: it turns solid with the fade-in's first frame.
              if constexpr (std::is_same_v<Group, game::Appear>) {
                if (auto* collider = renderer->gameObject().GetComponent<engine::Collider2D>()) {
                  collider->SetEnabled(false);
                }
              }
            }
          },
          {}};
}

// The target's name is returned by check, while targetKind states which component kind the target
// must carry: a TriggerAppear aimed at "Bridge" needs an Appear component on "Bridge".
ComponentKind Plate(std::string_view name, game::PlateKind plate, std::string_view targetKind) {
  return {name,
          [](const game::JsonFields& settings) {
            settings.RejectUnknownFields({"kind", "target"});
            return std::vector<std::string>{settings.String("target")};
          },
          [plate](const game::JsonFields& settings, Object& object, const LevelObjectFinder& find) {
            game::PlatePrefab(plate).BuildInto(object);
            // The plate template must bring a PressurePlate, which is used here without a null
            // test, so BuildInto has to come first.
            object.GetComponent<game::PressurePlate>()->triggeredObject =
                Resolve(find, settings, "target", settings.String("target"));
          },
          targetKind};
}

// Mover is MoveSample or MoveSampleOnce. The constexpr branches are needed because only
// MoveSampleOnce takes forwardMove; on a MoveSample that field is refused as unknown.
template <class Mover>
ComponentKind Motion(std::string_view name) {
  return {name,
          [](const game::JsonFields& settings) {
            if constexpr (std::is_same_v<Mover, game::MoveSampleOnce>) {
              settings.RejectUnknownFields({"kind", "speed", "end", "forwardMove"});
              settings.BoolOr("forwardMove", false);
            } else {
              settings.RejectUnknownFields({"kind", "speed", "end"});
            }
            // The values read here are dropped: the calls are made for the errors they raise, and
            // add reads the same fields again.
            Positive(settings, "speed", 1.0f);
            LevelPoint(settings, "end");
            return std::vector<std::string>{};
          },
          [](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
            auto& mover = object.AddComponent<Mover>();
            mover.speed = Positive(settings, "speed", 1.0f);
            mover.endPosition = Point3(LevelPoint(settings, "end"));
            if constexpr (std::is_same_v<Mover, game::MoveSampleOnce>) {
              mover.forwardMove = settings.BoolOr("forwardMove", false);
            }
          },
          {}};
}

}  // namespace

// The last argument of a plate is another kind's name, and "Laser" belongs to the hazard list.
// Renaming a kind means changing its plate here too.
std::vector<ComponentKind> ElementKinds() {
  return {
      Pickup("Coin", game::CoinPrefab, 0.6f),
      Pickup("Key", game::KeyPrefab, 0.8f),
      Fade<game::Appear>("Appear"),
      Fade<game::Disappear>("Disappear"),
      Plate("TriggerAppear", game::PlateKind::Appear, "Appear"),
      Plate("TriggerDisappear", game::PlateKind::Disappear, "Disappear"),
      Plate("TriggerLaser", game::PlateKind::Laser, "Laser"),
      Plate("TriggerObstacle", game::PlateKind::Obstacle, "MoveSampleOnce"),
      Plate("TriggerObstacleStop", game::PlateKind::ObstacleStop, "MoveSample"),
      {"NoDrawZone",
       [](const game::JsonFields& settings) {
         settings.RejectUnknownFields({"kind", "size"});
         // A zone has no default size, so a missing one gets its own message; the empty fallback
         // in the next call is therefore never used.
         if (!settings.Has("size")) settings.Fail("size", "missing");
         PositiveSize(settings, "size", {});
         return std::vector<std::string>{};
       },
       [](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
         game::NoDrawZonePrefab(settings.Vec2("size")).BuildInto(object);
       },
       {}},
      Motion<game::MoveSampleOnce>("MoveSampleOnce"),
      Motion<game::MoveSample>("MoveSample"),
      {"TurnOff",
       [](const game::JsonFields& settings) {
         settings.RejectUnknownFields({"kind", "target"});
         return std::vector<std::string>{settings.String("target")};
       },
       [](const game::JsonFields& settings, Object& object, const LevelObjectFinder& find) {
         object.AddComponent<game::TurnOff>().objectToTurnOff =
             Resolve(find, settings, "target", settings.String("target"));
       },
       {}},
  };
}

}  // namespace game::content
