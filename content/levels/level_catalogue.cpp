/*
 * Joins the level reader to the component kinds and templates, and turns the configured level list
 * into prefabs. LoadLevelCatalogue gives the settings loader a callback that reads a level file
 * against GameLevelVocabulary, checks the references between its objects, keeps the parsed level
 * and makes its prefab. One table of kinds serves both phases: a kind's check runs while a file is
 * read, its add goes into LevelParts for building. The reference checks need the whole level read
 * first, because they follow names across the tree.
 */
#include "content/levels/level_catalogue.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "content/levels/component_kind.h"
#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "content/levels/level_templates.h"
#include "game/state/settings_loader.h"

namespace game::content {
namespace {

using engine::Object;

// Built on the first call and unchanged afterwards, so the pointers FindKind returns into it stay
// valid. The order of the families matters only if two kinds share a name: the earlier one is
// found.
const std::vector<ComponentKind>& ComponentKinds() {
  static const std::vector<ComponentKind> kinds = [] {
    std::vector<ComponentKind> all;
    for (auto family : {ElementKinds, HazardKinds, TeleportKinds, FigureKinds, PropKinds}) {
      for (ComponentKind& kind : family()) all.push_back(std::move(kind));
    }
    return all;
  }();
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
  // No value means an unknown kind, which ReadComponent reports; an empty list means a known kind
  // that refers to no object.
  if (!found) return std::nullopt;
  return found->check(settings);
}

void AddComponent(const LevelComponent& component, Object& object, const LevelObjectFinder& find) {
  const ComponentKind* found = FindKind(component.kind);
  if (!found) component.settings.Fail("kind", "no builder for component kind \"" + component.kind + "\"");
  found->add(component.settings, object, find);
}

// The map points into the level's own vectors, so the tree must neither change nor go away while
// the map is in use. ReadObject has already refused duplicate names, so no entry overwrites
// another.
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
          // Only the piece's own shape counts, not one of its children's. The lookup needs every
          // piece to have been reported by the kind's check, and so resolved in ReadLevelFile;
          // otherwise at() throws std::out_of_range instead of a content error.
          if (byName.at(piece)->shape.kind == LevelShape::Kind::None) {
            component.settings.Fail("pieces", "\"" + piece + "\" has no shape to fade");
          }
        }
      }
      const ComponentKind* kind = FindKind(component.kind);
      if (kind && kind->checkObject) kind->checkObject(object, component.settings);
      if (!kind || kind->targetKind.empty()) continue;
      const std::string target = component.settings.String(kind->targetField);
      const LevelObject& switched = *byName.at(target);
      // Looks at the components listed on the target itself; one on a child of the target does not
      // count.
      const bool carries = std::any_of(switched.components.begin(), switched.components.end(),
                                       [&](const LevelComponent& c) { return c.kind == kind->targetKind; });
      if (!carries) {
        component.settings.Fail(kind->targetField, "the " + component.kind + " " + std::string(kind->targetRole) +
                                                       " \"" + object.name + "\" " + std::string(kind->targetVerb) +
                                                       " \"" + target + "\", which has no " +
                                                       std::string(kind->targetKind) + " component");
      }
    }
    CheckReferences(object.children, byName);
  }
}

/// What a single component cannot see: every plate's target carries the component the plate
/// switches (and every entrance's teleporter a teleporter), every piece of a fading group has
/// a shape, and the object carrying a kind is what the kind asks of it.
void CheckElementReferences(const LevelFile& level) {
  std::unordered_map<std::string, const LevelObject*> byName;
  // The map must hold the whole tree before checking starts, since a component may refer to an
  // object in another branch or further down the file.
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
  // Captures locals by reference, so it must not be called after this function returns.
  auto levelByFile = [&](const std::string& name) -> engine::Prefab {
    const std::filesystem::path file = levelsDir / name;
    // Only plain file names of the levels folder: a level list cannot reach other files.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.' ||
        !std::filesystem::is_regular_file(file)) {
      // A refused name gives an empty Prefab, while a file that exists but is malformed throws
      // from ReadLevelFile.
      return {};
    }
    auto level = std::make_shared<const LevelFile>(ReadLevelFile(file, GameLevelVocabulary()));
    CheckElementReferences(*level);
    // Added only after all checks passed, in the order of the calls. The list stays parallel to
    // game_levels only while the loader asks once per entry and in list order.
    catalogue.files.push_back(level);
    return MakeLevelPrefab(level, parts);
  };
  catalogue.settings =
      game::LoadGameLevelSettings(contentDir / "config" / "game_level_settings.json", levelByFile, LevelTemplate);
  return catalogue;
}

}  // namespace game::content
