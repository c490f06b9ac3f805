#pragma once
// A content folder with the game's configuration listing one level, `level.json`, for the tests
// of the level files' component kinds; and a table of bad levels, each with a part of the error
// it must give (the test is in level_elements_test.cpp; each family of kinds adds its own table).

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/levels/level_catalogue.h"
#include "engine/physics/install_physics.h"
#include "engine/runtime/engine.h"
#include "game/state/json_fields.h"
#include "tests/support/temp_dir.h"

namespace game::content {

/// The error reading the configuration and levels of `contentDir` gives, or "" when they read.
inline std::string CatalogueError(const std::filesystem::path& contentDir) {
  try {
    LoadLevelCatalogue(contentDir);
  } catch (const game::ContentError& error) {
    return error.what();
  }
  return "";
}

/// A content folder with the game's configuration listing one level, `level.json`.
class LevelElementsTest : public ::testing::Test {
 protected:
  LevelElementsTest() {
    std::filesystem::create_directories(dir_.path() / "config");
    std::filesystem::create_directories(dir_.path() / "levels");
    nlohmann::json config = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(INKROAD_CONTENT_DIR) / "config" / "game_level_settings.json"));
    config["game_levels"] = {{{"level_name", "Elements"}, {"levelPrefab", "level.json"}}};
    std::ofstream(dir_.path() / "config" / "game_level_settings.json") << config.dump();
  }

  /// Writes a level holding the start point, the hint and `objects` (a JSON array's contents).
  void WriteLevel(const std::string& objects) {
    std::ofstream(dir_.path() / "levels" / "level.json")
        << R"({"name": "Elements", "objects": [{"name": "StartPoint"}, {"name": "Hint", "stroke": [[0, 0], [1, 0]]},)"
        << objects << "]}";
  }
  /// The error reading the level gives, or "" when it reads.
  std::string ReadError() { return CatalogueError(dir_.path()); }
  /// Builds the level into a live scene and returns its root.
  engine::Object& Build() {
    const auto catalogue = LoadLevelCatalogue(dir_.path());
    engine::InstallPhysics(engine_);
    engine::Scene* scene = nullptr;
    engine_.scenes().SetBuildList({{"level", [&](engine::Scene& s) { scene = &s; }}});
    engine_.scenes().LoadScene("level");
    engine_.RunFrame(1.0f / 60.0f);
    return scene->Instantiate(catalogue.settings.game_levels.at(0).levelPrefab);
  }

  engine::testing::TempDir dir_;
  engine::Engine engine_;
};

struct BadLevel {
  std::string name;
  std::string objects;
  std::string error;  ///< a part of the message
};
inline void PrintTo(const BadLevel& bad, std::ostream* os) { *os << bad.name; }

class BadElementLevelTest : public LevelElementsTest, public ::testing::WithParamInterface<BadLevel> {};

}  // namespace game::content
