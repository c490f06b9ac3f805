/*
 * Supplies two level component kinds, Teleporter and TeleportTrigger, as table entries. For each,
 * one function checks the JSON fields and returns the names of the objects it refers to, and a
 * second builds the component on its object. Both build functions get their teleporter through
 * ExitOn, so an exit and the entrances that name it may come in either order.
 */
#include <string>
#include <vector>

#include "content/levels/component_kind.h"
#include "game/elements/teleport_trigger.h"
#include "game/elements/teleporter.h"
#include "game/elements/teleporter_prefab.h"

namespace game::content {
namespace {

using engine::Object;

constexpr float kDefaultDelay = game::Teleporter::kDefaultDelay;
constexpr float kDefaultTime = game::Teleporter::kDefaultTime;
constexpr float kLongestWait = 3600.0f;

/// Seconds under `key`, `fallback` when absent; zero is allowed, a negative wait is not.
float Seconds(const game::JsonFields& settings, std::string_view key, float fallback) {
  const float value = settings.FloatOr(key, fallback);
  if (value < 0.0f) settings.Fail(key, "must not be negative");
  // The cast to int makes the message read "at most 3600 seconds"; std::to_string on the float
  // would give "3600.000000".
  if (value > kLongestWait) settings.Fail(key, "must be at most " + std::to_string(int(kLongestWait)) + " seconds");
  return value;
}

/// The teleporter on an exit's object, built there by whichever comes first: the exit's own kind or
/// an entrance that names it (the level's components are added in object order).
game::Teleporter& ExitOn(Object& exit) {
  // Two entrances may name one exit, so a teleporter that is already there is reused, not built a
  // second time.
  if (auto* built = exit.GetComponent<game::Teleporter>()) return *built;
  game::TeleporterExitPrefab().BuildInto(exit);
  return *exit.GetComponent<game::Teleporter>();
}

}  // namespace

std::vector<ComponentKind> TeleportKinds() {
  return {
      {"Teleporter",
       [](const game::JsonFields& settings) {
         settings.RejectUnknownFields({"kind", "target", "delay", "time"});
         // The results are dropped: these two calls are here for the range checks, and the build
         // function reads the values again with the same defaults.
         Seconds(settings, "delay", kDefaultDelay);
         Seconds(settings, "time", kDefaultTime);
         // A target is optional, and a teleporter without one refers to no other object.
         if (!settings.Has("target")) return std::vector<std::string>{};
         return std::vector<std::string>{settings.String("target")};
       },
       [](const game::JsonFields& settings, Object& object, const LevelObjectFinder& find) {
         game::Teleporter& teleporter = ExitOn(object);
         if (settings.Has("target")) {
           teleporter.teleportTarget = Resolve(find, settings, "target", settings.String("target"));
         }
         teleporter.teleportDelay = Seconds(settings, "delay", kDefaultDelay);
         teleporter.teleportTime = Seconds(settings, "time", kDefaultTime);
       },
       {}},
      {"TeleportTrigger",
       [](const game::JsonFields& settings) {
         settings.RejectUnknownFields({"kind", "teleporter", "isTeleportActive"});
         settings.BoolOr("isTeleportActive", true);
         return std::vector<std::string>{settings.String("teleporter")};
       },
       [](const game::JsonFields& settings, Object& object, const LevelObjectFinder& find) {
         game::TeleportEntrancePrefab().BuildInto(object);
         auto& entrance = *object.GetComponent<game::TeleportTrigger>();
         entrance.isTeleportActive = settings.BoolOr("isTeleportActive", true);
         // If the exit's own entry comes later, ExitOn finds this teleporter and that entry fills
         // in its target, delay and time.
         entrance.teleporter = ExitOn(Resolve(find, settings, "teleporter", settings.String("teleporter")));
       },
       "Teleporter", "teleporter", "entrance", "feeds"},
  };
}

}  // namespace game::content
