/*
 * Defines the component kinds for physical props, each as a list of allowed settings and a
 * function that makes a prefab from them. Kind wraps such a pair into a ComponentKind: reading a
 * level makes the prefab once just to check the settings, and building makes it again and builds
 * it into the object. Because both go through the same function, fallbacks and limits cannot
 * differ between them.
 */
#include <string>
#include <vector>

#include "content/levels/component_kind.h"
#include "game/elements/prop_prefabs.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;

/// A prop kind: its settings (each read with its fallback) and how they make its template.
struct PropKind {
  // Kept as a view by the ComponentKind and its checkObject, so the text must outlive them; the
  // string literals used below do.
  std::string_view name;
  void (*rejectUnknown)(const game::JsonFields&);  ///< refuses settings the prop has not
  std::function<engine::Prefab(const game::JsonFields&)> prefab;
};

/// A prop brings its own picture and body and is released with the line: its object has neither
/// a shape nor a body, and no tag but the one the prop gives it.
void CheckPropObject(std::string_view kind, const LevelObject& object, const game::JsonFields& settings) {
  const std::string what = "a " + std::string(kind) + " brings its own picture and body, so its object \"" + object.name + "\"";
  if (object.shape.kind != LevelShape::Kind::None) settings.Fail("kind", what + " may have no shape");
  if (object.body != LevelBody::None) settings.Fail("kind", what + " may have no body");
  // "Untagged" is what an object has when the file gives no tag, so only a different, explicit tag
  // is refused.
  if (object.tag != "Untagged" && object.tag != "static_start") {
    settings.Fail("kind", "a " + std::string(kind) + " is released with the line as \"static_start\", so its object \"" +
                              object.name + "\" may not be tagged \"" + object.tag + "\"");
  }
}

ComponentKind Kind(PropKind prop) {
  ComponentKind kind{prop.name,
                     [reject = prop.rejectUnknown, make = prop.prefab](const game::JsonFields& settings) {
                       reject(settings);
                       // The prefab is thrown away; making it reads every setting, so a bad number
                       // fails while the file is being read and not when the level is built.
                       make(settings);
                       // A known kind that refers to no other object.
                       return std::vector<std::string>{};
                     },
                     [make = prop.prefab](const game::JsonFields& settings, Object& object, const LevelObjectFinder&) {
                       make(settings).BuildInto(object);
                     },
                     {}};
  // Set apart from the settings check because that one never sees the object. CheckReferences
  // calls this one once the whole level is read.
  kind.checkObject = [name = prop.name](const LevelObject& object, const game::JsonFields& settings) {
    CheckPropObject(name, object, settings);
  };
  return kind;
}

float Mass(const game::JsonFields& settings, float fallback) { return Positive(settings, "mass", fallback, LevelLimits::kLargestMass); }

}  // namespace

std::vector<ComponentKind> PropKinds() {
  return {
      Kind({"Crate", [](const game::JsonFields& s) { s.RejectUnknownFields({"kind", "size", "mass"}); },
            [](const game::JsonFields& s) { return game::CratePrefab(PositiveSize(s, "size", {1.6f, 1.6f}), Mass(s, 2.0f)); }}),
      Kind({"Ball", [](const game::JsonFields& s) { s.RejectUnknownFields({"kind", "radius", "mass"}); },
            [](const game::JsonFields& s) {
              // The radius may be at most half the largest size, 200 / 2 = 100, so that the
              // diameter stays within it.
              return game::BallPrefab(Positive(s, "radius", 0.7f, LevelLimits::kLargestSize / 2), Mass(s, 1.0f));
            }}),
      Kind({"Plank", [](const game::JsonFields& s) { s.RejectUnknownFields({"kind", "size", "mass"}); },
            [](const game::JsonFields& s) { return game::PlankPrefab(PositiveSize(s, "size", {6.0f, 0.35f}), Mass(s, 1.5f)); }}),
      Kind({"SeeSaw", [](const game::JsonFields& s) { s.RejectUnknownFields({"kind", "length", "height", "mass"}); },
            [](const game::JsonFields& s) {
              // C++ does not fix the order in which these arguments are evaluated, so with several
              // bad settings it is open which one is reported.
              return game::SeeSawPrefab(Positive(s, "length", 8.0f, LevelLimits::kLargestSize),
                                        Positive(s, "height", 1.4f, LevelLimits::kLargestSize), Mass(s, 1.5f));
            }}),
  };
}

}  // namespace game::content
