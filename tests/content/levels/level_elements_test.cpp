// Level files naming the level elements: each kind's settings reach its component, and a bad
// reference between a plate and its target is an error naming the file and the object.

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/render/render_system.h"
#include "game/elements/coin.h"
#include "game/elements/fade_group.h"
#include "game/elements/key.h"
#include "game/elements/no_draw_zone.h"
#include "game/elements/pressure_plates.h"
#include "game/presentation/move_sample.h"
#include "game/presentation/move_sample_once.h"
#include "game/presentation/turn_off.h"
#include "tests/content/levels/level_elements_fixture.h"

namespace game::content {
namespace {

using engine::Object;

// Builds one level holding the element kinds and reads their components straight after
// Instantiate. Build runs its only frame before the level is placed, so the values seen are those
// the file gave or the kind set, not ones changed by play.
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
  // The file gives the coin neither a shape nor a collider, so the trigger collider has to come
  // with the Coin kind.
  EXPECT_TRUE(at("Coin1").GetComponent<engine::Collider2D>()->isTrigger());
  EXPECT_NE(at("Key1").GetComponent<game::Key>(), nullptr);
  auto* appear = at("Bridge").GetComponent<game::Appear>();
  // A piece is named by its object, and the component holds that object's sprite renderer. Bridge
  // names itself, so its one entry is its own renderer. The size is asserted first because the
  // next line indexes the list.
  ASSERT_EQ(appear->spriteRenderers.size(), 1u);
  EXPECT_EQ(appear->spriteRenderers[0].get(), at("Bridge").GetComponent<engine::SpriteRenderer>());
  EXPECT_FLOAT_EQ(appear->fadeSpeed, 0.05f);
  EXPECT_FALSE(at("Bridge").GetComponent<engine::Collider2D>()->enabled()) << "a piece still to appear is not solid";
  EXPECT_EQ(at("Wall").GetComponent<game::Disappear>()->spriteRenderers.size(), 1u);
  // The opposite of Bridge: a piece that is still to disappear starts solid.
  EXPECT_TRUE(at("Wall").GetComponent<engine::Collider2D>()->enabled());
  // Pairs each plate with the object its "target" names, one pair for each of the four plate
  // kinds.
  const std::pair<const char*, const char*> plates[] = {
      {"PlateA", "Bridge"}, {"PlateD", "Wall"}, {"PlateO", "Lift"}, {"PlateS", "Shuttle"}};
  for (const auto& [plate, target] : plates) {
    SCOPED_TRACE(plate);
    // A lookup of PressurePlate finds all four kinds, so the loop can check the shared target
    // without knowing which kind it holds.
    auto* switcher = at(plate).GetComponent<game::PressurePlate>();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->triggeredObject.get(), &at(target));
    // No plate in the file has a shape, so the box comes from the plate kind.
    EXPECT_NE(at(plate).GetComponent<engine::BoxCollider2D>(), nullptr);
  }
  // The loop sees only the shared base and would not notice PlateS being built as another plate
  // kind; this cast does.
  EXPECT_NE(dynamic_cast<game::TriggerObstacleStop*>(at("PlateS").GetComponent<game::PressurePlate>()), nullptr);
  auto* lift = at("Lift").GetComponent<game::MoveSampleOnce>();
  EXPECT_FLOAT_EQ(lift->speed, 3.0f);
  // The file's end point has two numbers and z is 0, so [2, 5] becomes (2, 5, 0).
  EXPECT_EQ(lift->endPosition, engine::Vec3(2, 5, 0));
  EXPECT_FALSE(lift->forwardMove);
  EXPECT_EQ(at("Shuttle").GetComponent<game::MoveSample>()->endPosition, engine::Vec3(-4, 0, 0));
  EXPECT_NE(at("Zone").GetComponent<game::NoDrawZone>(), nullptr);
  // Zone carries two kinds, and its TurnOff names the object it sits on, so a reference to the
  // object itself must resolve too.
  EXPECT_EQ(at("Zone").GetComponent<game::TurnOff>()->objectToTurnOff.get(), &at("Zone"));
}

// WriteLevel puts StartPoint and Hint at indices 0 and 1, so a case's first object is $.objects[2]
// and its second $.objects[3]. ReadError returns "" for a level that reads, so the search for
// "level.json" also fails a case that was accepted. The prop and teleporter tables feed this same
// test.
TEST_P(BadElementLevelTest, TheErrorNamesTheFileThePlaceAndWhatIsWrong) {
  WriteLevel(GetParam().objects);
  const std::string error = ReadError();
  EXPECT_NE(error.find("level.json"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// In PlateTargetWithoutItsComponent the name resolves, since Gate exists at index 2, and the error
// comes from the plate at index 3, which needs a Disappear on its target. ObstaclePlateOnAShuttle
// shows that a MoveSample does not stand in for a MoveSampleOnce. The case name becomes part of
// the test name, so it must be unique in the table and hold only letters, digits and underscores.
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
        BadLevel{"MoverEndingFarAway",
                 R"({"name": "Lift", "components": [{"kind": "MoveSample", "end": [50000, 1]}]})",
                 "$.objects[2].components[0].end: lies outside the level"},
        BadLevel{"HugeZone", R"({"name": "Zone", "components": [{"kind": "NoDrawZone", "size": [2, 1e30]}]})",
                 "size: must be positive and at most 200"},
        BadLevel{"MoverWithoutEnd", R"({"name": "Lift", "components": [{"kind": "MoveSampleOnce"}]})",
                 "$.objects[2].components[0].end"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::content
