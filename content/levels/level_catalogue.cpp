#include "content/levels/level_catalogue.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "content/levels/level_templates.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/settings_loader.h"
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

/// The object names listed under `key`, each a string.
std::vector<std::string> Names(const game::JsonFields& settings, std::string_view key) {
  std::vector<std::string> names;
  for (const game::JsonFields& name : settings.Array(key)) {
    if (!name.json().is_string()) name.Fail("expected an object name");
    names.push_back(name.json().get<std::string>());
  }
  return names;
}

float Positive(const game::JsonFields& settings, std::string_view key, float fallback) {
  const float value = settings.FloatOr(key, fallback);
  if (value <= 0.0f) settings.Fail(key, "must be positive");
  return value;
}

Object& Resolve(const LevelObjectFinder& find, const game::JsonFields& settings, std::string_view key,
                const std::string& name) {
  Object* object = find(name);
  if (!object) settings.Fail(key, "refers to \"" + name + "\", which is not an object of this level");
  return *object;
}

engine::Vec3 Point3(engine::Vec2 point) { return {point.x, point.y, 0.0f}; }

/// One component kind of the level files: its settings' check (naming the objects it refers to)
/// and how it is added to an object. The plates also name the component their target must carry.
struct ComponentKind {
  std::string_view name;
  std::function<std::vector<std::string>(const game::JsonFields&)> check;
  std::function<void(const game::JsonFields&, Object&, const LevelObjectFinder&)> add;
  std::string_view targetKind;  ///< a plate's target carries this kind ("" = not a plate)
};

ComponentKind Pickup(std::string_view name, engine::Prefab (*prefab)(), float defaultTime) {
  return {name,
          [](const game::JsonFields& settings) {
            settings.RejectUnknownFields({"kind", "time"});
            return std::vector<std::string>{};
          },
          [prefab, defaultTime](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
            prefab().BuildInto(object);
            const float time = Positive(settings, "time", defaultTime);
            if (auto* coin = object.GetComponent<game::Coin>()) coin->time = time;
            if (auto* key = object.GetComponent<game::Key>()) key->time = time;
          },
          {}};
}

template <class Group>
ComponentKind Fade(std::string_view name) {
  return {name,
          [](const game::JsonFields& settings) {
            settings.RejectUnknownFields({"kind", "pieces", "fadeSpeed"});
            Positive(settings, "fadeSpeed", 0.02f);
            auto pieces = Names(settings, "pieces");
            if (pieces.empty()) settings.Fail("pieces", "a fading group needs at least one piece");
            return pieces;
          },
          [](const game::JsonFields& settings, Object& object, const LevelObjectFinder& find) {
            auto& group = object.AddComponent<Group>();
            group.fadeSpeed = Positive(settings, "fadeSpeed", 0.02f);
            for (const std::string& name : Names(settings, "pieces")) {
              auto* renderer = Resolve(find, settings, "pieces", name).GetComponent<engine::SpriteRenderer>();
              if (!renderer) settings.Fail("pieces", "\"" + name + "\" has no shape to fade");
              group.spriteRenderers.emplace_back(renderer);
            }
          },
          {}};
}

ComponentKind Plate(std::string_view name, game::PlateKind plate, std::string_view targetKind) {
  return {name,
          [](const game::JsonFields& settings) {
            settings.RejectUnknownFields({"kind", "target"});
            return std::vector<std::string>{settings.String("target")};
          },
          [plate](const game::JsonFields& settings, Object& object, const LevelObjectFinder& find) {
            game::PlatePrefab(plate).BuildInto(object);
            object.GetComponent<game::PressurePlate>()->triggeredObject =
                Resolve(find, settings, "target", settings.String("target"));
          },
          targetKind};
}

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
            Positive(settings, "speed", 1.0f);
            settings.Vec2("end");
            return std::vector<std::string>{};
          },
          [](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
            auto& mover = object.AddComponent<Mover>();
            mover.speed = Positive(settings, "speed", 1.0f);
            mover.endPosition = Point3(settings.Vec2("end"));
            if constexpr (std::is_same_v<Mover, game::MoveSampleOnce>) {
              mover.forwardMove = settings.BoolOr("forwardMove", false);
            }
          },
          {}};
}

const std::vector<ComponentKind>& ComponentKinds() {
  static const std::vector<ComponentKind> kinds = {
      Pickup("Coin", game::CoinPrefab, 0.6f),
      Pickup("Key", game::KeyPrefab, 0.8f),
      Fade<game::Appear>("Appear"),
      Fade<game::Disappear>("Disappear"),
      Plate("TriggerAppear", game::PlateKind::Appear, "Appear"),
      Plate("TriggerDisappear", game::PlateKind::Disappear, "Disappear"),
      Plate("TriggerObstacle", game::PlateKind::Obstacle, "MoveSampleOnce"),
      Plate("TriggerObstacleStop", game::PlateKind::ObstacleStop, "MoveSample"),
      {"NoDrawZone",
       [](const game::JsonFields& settings) {
         settings.RejectUnknownFields({"kind", "size"});
         const engine::Vec2 size = settings.Vec2("size");
         if (size.x <= 0.0f || size.y <= 0.0f) settings.Fail("size", "must be positive");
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
  return kinds;
}

const ComponentKind* FindKind(std::string_view name) {
  for (const ComponentKind& kind : ComponentKinds()) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

/// The component kinds level files may add, with the objects their settings refer to.
std::optional<std::vector<std::string>> CheckComponent(const std::string& kind, const game::JsonFields& settings) {
  const ComponentKind* found = FindKind(kind);
  if (!found) return std::nullopt;
  return found->check(settings);
}

void AddComponent(const LevelComponent& component, Object& object, const LevelObjectFinder& find) {
  const ComponentKind* found = FindKind(component.kind);
  if (!found) component.settings.Fail("kind", "no builder for component kind \"" + component.kind + "\"");
  found->add(component.settings, object, find);
}

void Collect(const std::vector<LevelObject>& objects, std::unordered_map<std::string, const LevelObject*>& byName) {
  for (const LevelObject& object : objects) {
    byName[object.name] = &object;
    Collect(object.children, byName);
  }
}

void CheckReferences(const std::vector<LevelObject>& objects,
                     const std::unordered_map<std::string, const LevelObject*>& byName) {
  for (const LevelObject& object : objects) {
    for (const LevelComponent& component : object.components) {
      if (component.kind == "Appear" || component.kind == "Disappear") {
        for (const std::string& piece : Names(component.settings, "pieces")) {
          if (byName.at(piece)->shape.kind == LevelShape::Kind::None) {
            component.settings.Fail("pieces", "\"" + piece + "\" has no shape to fade");
          }
        }
      }
      const ComponentKind* kind = FindKind(component.kind);
      if (!kind || kind->targetKind.empty()) continue;
      const std::string target = component.settings.String("target");
      const LevelObject& switched = *byName.at(target);
      const bool carries = std::any_of(switched.components.begin(), switched.components.end(),
                                       [&](const LevelComponent& c) { return c.kind == kind->targetKind; });
      if (!carries) {
        component.settings.Fail("target", "the " + component.kind + " plate \"" + object.name + "\" switches \"" +
                                              target + "\", which has no " + std::string(kind->targetKind) +
                                              " component");
      }
    }
    CheckReferences(object.children, byName);
  }
}

/// What a single component cannot see: every plate's target carries the component the plate
/// switches, and every piece of a fading group has a shape.
void CheckElementReferences(const LevelFile& level) {
  std::unordered_map<std::string, const LevelObject*> byName;
  Collect(level.objects, byName);
  CheckReferences(level.objects, byName);
}

}  // namespace

const LevelVocabulary& GameLevelVocabulary() {
  static const LevelVocabulary vocabulary{HasLevelTemplate, CheckComponent};
  return vocabulary;
}

LevelCatalogue LoadLevelCatalogue(const std::filesystem::path& contentDir) {
  const std::filesystem::path levelsDir = contentDir / "levels";
  const LevelParts parts{LevelTemplate, AddComponent};
  LevelCatalogue catalogue;
  auto levelByFile = [&](const std::string& name) -> engine::Prefab {
    const std::filesystem::path file = levelsDir / name;
    // Only plain file names of the levels folder: a level list cannot reach other files.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.' ||
        !std::filesystem::is_regular_file(file)) {
      return {};
    }
    auto level = std::make_shared<const LevelFile>(ReadLevelFile(file, GameLevelVocabulary()));
    CheckElementReferences(*level);
    catalogue.files.push_back(level);
    return MakeLevelPrefab(level, parts);
  };
  catalogue.settings =
      game::LoadGameLevelSettings(contentDir / "config" / "game_level_settings.json", levelByFile, LevelTemplate);
  return catalogue;
}

}  // namespace game::content
