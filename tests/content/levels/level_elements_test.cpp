// Level files naming the level elements: each kind's settings reach its component, and a bad
// reference between a plate and its target is an error naming the file and the object.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/levels/level_catalogue.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/install_physics.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
#include "game/elements/coin.h"
#include "game/elements/fade_group.h"
#include "game/elements/key.h"
#include "game/elements/no_draw_zone.h"
#include "game/elements/pressure_plates.h"
#include "game/presentation/move_sample.h"
#include "game/presentation/move_sample_once.h"
#include "game/presentation/turn_off.h"
#include "tests/support/temp_dir.h"

namespace game::content {
namespace {

using engine::Object;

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
  std::string ReadError() {
    try {
      LoadLevelCatalogue(dir_.path());
    } catch (const game::ContentError& error) {
      return error.what();
    }
    return "";
  }
  /// Builds the level into a live scene and returns its root.
  Object& Build() {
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

TEST_F(LevelElementsTest, EachElementKindBuildsItsComponentWithItsSettingsAndReferences) {
  WriteLevel(R"(
    {"name": "Coin1", "position": [1, 2], "components": [{"kind": "Coin", "time": 0.4}]},
    {"name": "Key1", "components": [{"kind": "Key"}]},
    {"name": "Bridge", "shape": {"box": [4, 0.4]}, "color": "#FFFFFF00",
     "components": [{"kind": "Appear", "pieces": ["Bridge"], "fadeSpeed": 0.05}]},
    {"name": "Wall", "shape": {"box": [0.4, 4]}, "components": [{"kind": "Disappear", "pieces": ["Wall"]}]},
    {"name": "PlateA", "components": [{"kind": "TriggerAppear", "target": "Bridge"}]},
    {"name": "PlateD", "components": [{"kind": "TriggerDisappear", "target": "Wall"}]},
    {"name": "Lift", "shape": {"box": [2, 0.4]},
     "components": [{"kind": "MoveSampleOnce", "speed": 3, "end": [2, 5]}]},
    {"name": "Shuttle", "shape": {"box": [2, 0.4]}, "components": [{"kind": "MoveSample", "end": [-4, 0]}]},
    {"name": "PlateO", "components": [{"kind": "TriggerObstacle", "target": "Lift"}]},
    {"name": "PlateS", "components": [{"kind": "TriggerObstacleStop", "target": "Shuttle"}]},
    {"name": "Zone", "components": [{"kind": "NoDrawZone", "size": [3, 2]}, {"kind": "TurnOff", "target": "Zone"}]},
    {"name": "Flag", "tag": "Win_Flag", "prefab": "winFlag", "position": [10, 1]}
  )");
  Object& level = Build();
  auto at = [&](const char* name) -> Object& { return *level.FindChild(name); };

  EXPECT_FLOAT_EQ(at("Coin1").GetComponent<game::Coin>()->time, 0.4f);
  EXPECT_TRUE(at("Coin1").GetComponent<engine::Collider2D>()->isTrigger());
  EXPECT_NE(at("Key1").GetComponent<game::Key>(), nullptr);
  auto* appear = at("Bridge").GetComponent<game::Appear>();
  ASSERT_EQ(appear->spriteRenderers.size(), 1u);
  EXPECT_EQ(appear->spriteRenderers[0].get(), at("Bridge").GetComponent<engine::SpriteRenderer>());
  EXPECT_FLOAT_EQ(appear->fadeSpeed, 0.05f);
  EXPECT_EQ(at("Wall").GetComponent<game::Disappear>()->spriteRenderers.size(), 1u);
  const std::pair<const char*, const char*> plates[] = {
      {"PlateA", "Bridge"}, {"PlateD", "Wall"}, {"PlateO", "Lift"}, {"PlateS", "Shuttle"}};
  for (const auto& [plate, target] : plates) {
    SCOPED_TRACE(plate);
    auto* switcher = at(plate).GetComponent<game::PressurePlate>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->triggeredObject.get(), &at(target));
    EXPECT_NE(at(plate).GetComponent<engine::BoxCollider2D>(), nullptr);
  }
  EXPECT_NE(dynamic_cast<game::TriggerObstacleStop*>(at("PlateS").GetComponent<game::PressurePlate>()), nullptr);
  auto* lift = at("Lift").GetComponent<game::MoveSampleOnce>();
  EXPECT_FLOAT_EQ(lift->speed, 3.0f);
  EXPECT_EQ(lift->endPosition, engine::Vec3(2, 5, 0));
  EXPECT_FALSE(lift->forwardMove);
  EXPECT_EQ(at("Shuttle").GetComponent<game::MoveSample>()->endPosition, engine::Vec3(-4, 0, 0));
  EXPECT_NE(at("Zone").GetComponent<game::NoDrawZone>(), nullptr);
  EXPECT_EQ(at("Zone").GetComponent<game::TurnOff>()->objectToTurnOff.get(), &at("Zone"));
}

struct BadLevel {
  std::string name;
  std::string objects;
  std::string error;  ///< a part of the message
};
void PrintTo(const BadLevel& bad, std::ostream* os) { *os << bad.name; }

class BadElementLevelTest : public LevelElementsTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadElementLevelTest, TheErrorNamesTheFileThePlaceAndWhatIsWrong) {
  WriteLevel(GetParam().objects);
  const std::string error = ReadError();
  EXPECT_NE(error.find("level.json"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BadElementLevelTest,
    ::testing::Values(
        BadLevel{"PlateTargetMissing",
                 R"({"name": "Plate", "components": [{"kind": "TriggerAppear", "target": "Gate"}]})",
                 "$.objects[2].components[0]: refers to \"Gate\", which is not an object of this level"},
        BadLevel{"PlateTargetWithoutItsComponent",
                 R"({"name": "Gate", "shape": {"box": [1, 1]}},
                    {"name": "Plate", "components": [{"kind": "TriggerDisappear", "target": "Gate"}]})",
                 "$.objects[3].components[0].target: the TriggerDisappear plate \"Plate\" switches \"Gate\", "
                 "which has no Disappear component"},
        BadLevel{"ObstaclePlateOnAShuttle",
                 R"({"name": "Gate", "shape": {"box": [1, 1]}, "components": [{"kind": "MoveSample", "end": [1, 0]}]},
                    {"name": "Plate", "components": [{"kind": "TriggerObstacle", "target": "Gate"}]})",
                 "which has no MoveSampleOnce component"},
        BadLevel{"PlateWithoutTarget", R"({"name": "Plate", "components": [{"kind": "TriggerAppear"}]})",
                 "$.objects[2].components[0].target"},
        BadLevel{"PieceWithoutShape",
                 R"({"name": "Group", "components": [{"kind": "Appear", "pieces": ["Group"]}]})",
                 "\"Group\" has no shape to fade"},
        BadLevel{"UnknownSetting", R"({"name": "Coin1", "components": [{"kind": "Coin", "speed": 2}]})",
                 "$.objects[2].components[0].speed"},
        BadLevel{"NegativeSpeed",
                 R"({"name": "Lift", "components": [{"kind": "MoveSample", "speed": -1, "end": [0, 1]}]})",
                 "speed: must be positive"},
        BadLevel{"MoverWithoutEnd", R"({"name": "Lift", "components": [{"kind": "MoveSampleOnce"}]})",
                 "$.objects[2].components[0].end"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::content
