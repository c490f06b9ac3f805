/*
 * Gives tests a good level as text, a place to write it and the two callbacks that reading it
 * needs. A test takes kSmallLevel as it is or edits a copy, calls Write, and passes the returned
 * path to the reader together with Vocabulary().
 */
#pragma once
// A level file written to a temporary folder, and a vocabulary of one template and one
// component kind that refers to another object by name.

#include <filesystem>
#include <fstream>
#include <string>

#include "content/levels/level_file.h"
#include "tests/support/temp_dir.h"

namespace game::content::testing {

// Tests search this text for exact pieces and expect errors at fixed indices, so its spacing,
// wording and object order all matter to them.
inline const char* kSmallLevel = R"({
  "name": "Test gap",
  "objects": [
    {"name": "StartPoint", "position": [-10, 2]},
    {"name": "Hint", "stroke": [[-6, 0.5], [0, 0.5], [2, 1]]},
    {"name": "LeftGround", "tag": "Ground", "position": [-10, -2],
     "shape": {"box": [8, 2]}, "color": "#8FBF6A", "outline": "#3B4A2F"},
    {"name": "Door", "shape": {"polygon": [[0, 0], [1, 0], [1, 3], [0, 3]]}, "collider": "trigger",
     "components": [{"kind": "Switch", "target": "Flag"}]},
    {"name": "Flag", "tag": "Win_Flag", "prefab": "flag", "position": [10, 1],
     "children": [{"name": "Pole", "shape": {"circle": 0.2}, "collider": "none"}]}
  ]
})";

class LevelFileFixture {
 public:
  const std::filesystem::path& Write(const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the path is returned.
    std::ofstream(path_) << text;
    return path_;
  }
  const std::filesystem::path& path() const { return path_; }

  static LevelVocabulary Vocabulary() {
    return {[](const std::string& prefab) { return prefab == "flag"; },
            [](const std::string& kind, const game::JsonFields& settings) -> std::optional<std::vector<std::string>> {
              // No value means the kind is unknown. Otherwise the names returned are the objects
              // the component refers to, and a name that is not in the level is an error.
              if (kind != "Switch") return std::nullopt;
              settings.RejectUnknownFields({"kind", "target"});
              return std::vector<std::string>{settings.String("target")};
            }};
  }

 private:
  engine::testing::TempDir dir_;
  // Must stay below dir_: members are initialised in the order they are declared, and this one
  // reads the folder's path.
  std::filesystem::path path_ = dir_.path() / "level.json";
};

}  // namespace game::content::testing
