// Level files naming teleporters: an exit and its entrance built with their settings whichever
// comes first in the file, and an entrance whose teleporter is missing or is no teleporter is an
// error naming the file, the entrance and the object it names.

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "game/elements/teleport_trigger.h"
#include "game/elements/teleporter.h"
#include "tests/content/levels/level_elements_fixture.h"

namespace game::content {
namespace {

using engine::Object;

// Covers both orders: In is listed before the exit it names, and Closed after its own. Between
// them the two pairs also show settings given and settings left to their defaults.
TEST_F(LevelElementsTest, EntrancesFeedTheirTeleportersWhicheverComesFirstInTheFile) {
  WriteLevel(R"(
    {"name": "In", "position": [-5, 1.5], "components": [{"kind": "TeleportTrigger", "teleporter": "Out"}]},
    {"name": "Out", "position": [5, 8], "components": [{"kind": "Teleporter", "delay": 0.2, "time": 0}]},
    {"name": "Landing", "position": [9, 3]},
    {"name": "Far", "position": [0, 9], "components": [{"kind": "Teleporter", "target": "Landing"}]},
    {"name": "Closed", "components": [{"kind": "TeleportTrigger", "teleporter": "Far", "isTeleportActive": false}]}
  )");
  Object& level = Build();
  auto at = [&](const char* name) -> Object& { return *level.FindChild(name); };

  auto* out = at("Out").GetComponent<game::Teleporter>();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(at("Out").GetComponents<game::Teleporter>().size(), 1u) << "built once, though its entrance came first";
  // Out gives no "target", so the teleporter falls back to the object it sits on.
  EXPECT_EQ(out->teleportTarget.get(), &at("Out")) << "the exit is its own target";
  EXPECT_FLOAT_EQ(out->teleportDelay, 0.2f);
  // A time of 0 written in the file must be kept and not taken as a missing setting, which would
  // give the 0.3 that Far gets below.
  EXPECT_FLOAT_EQ(out->teleportTime, 0.0f);
  auto* in = at("In").GetComponent<game::TeleportTrigger>();
  ASSERT_NE(in, nullptr);
  // Compares addresses: the entrance must point at the very component found on Out, not at a
  // second one made when the name was first met.
  EXPECT_EQ(in->teleporter.get(), out);
  // The file leaves this setting out for In, so an entrance is active by default; Closed turns it
  // off.
  EXPECT_TRUE(in->isTeleportActive);
  // In has no shape in the file, so its trigger box comes with the TeleportTrigger kind.
  EXPECT_TRUE(at("In").GetComponent<engine::BoxCollider2D>()->isTrigger());

  auto* far = at("Far").GetComponent<game::Teleporter>();
  // Landing has no components at all: a teleporter's target need only be an object of the level,
  // while an entrance's "teleporter" must carry a Teleporter.
  EXPECT_EQ(far->teleportTarget.get(), &at("Landing"));
  // Far sets neither number, so 0.5 and 0.3 are the defaults for delay and time.
  EXPECT_FLOAT_EQ(far->teleportDelay, 0.5f);
  EXPECT_FLOAT_EQ(far->teleportTime, 0.3f);
  auto* closed = at("Closed").GetComponent<game::TeleportTrigger>();
  EXPECT_EQ(closed->teleporter.get(), far);
  EXPECT_FALSE(closed->isTeleportActive);
}

// Feeds the teleporter cases to the test body in level_elements_test.cpp. The first two cases part
// two errors: Rock exists but has no Teleporter, so the error is placed at the entrance, index 3
// after Rock at 2; "Out" in the second names no object at all. EndlessDelay gives a time of 1e30,
// a valid number but far over the 3600 seconds allowed. ActiveNotABool shows that 1 is not
// accepted in place of true.
INSTANTIATE_TEST_SUITE_P(
    Teleporters, BadElementLevelTest,
    ::testing::Values(
        BadLevel{"EntranceToAnObjectWithoutATeleporter",
                 R"({"name": "Rock", "shape": {"box": [1, 1]}},
                    {"name": "In", "components": [{"kind": "TeleportTrigger", "teleporter": "Rock"}]})",
                 "$.objects[3].components[0].teleporter: the TeleportTrigger entrance \"In\" feeds \"Rock\", "
                 "which has no Teleporter component"},
        BadLevel{"EntranceToNothing",
                 R"({"name": "In", "components": [{"kind": "TeleportTrigger", "teleporter": "Out"}]})",
                 "refers to \"Out\", which is not an object of this level"},
        BadLevel{"EntranceWithoutTeleporter", R"({"name": "In", "components": [{"kind": "TeleportTrigger"}]})",
                 "$.objects[2].components[0].teleporter"},
        BadLevel{"TeleporterTargetMissing",
                 R"({"name": "Out", "components": [{"kind": "Teleporter", "target": "Landing"}]})",
                 "refers to \"Landing\", which is not an object of this level"},
        BadLevel{"NegativeDelay", R"({"name": "Out", "components": [{"kind": "Teleporter", "delay": -1}]})",
                 "delay: must not be negative"},
        BadLevel{"EndlessDelay", R"({"name": "Out", "components": [{"kind": "Teleporter", "time": 1e30}]})",
                 "time: must be at most 3600 seconds"},
        BadLevel{"TeleporterWithASpeed", R"({"name": "Out", "components": [{"kind": "Teleporter", "speed": 2}]})",
                 "$.objects[2].components[0].speed"},
        BadLevel{"ActiveNotABool",
                 R"({"name": "Out", "components": [{"kind": "Teleporter"}]},
                    {"name": "In", "components": [{"kind": "TeleportTrigger", "teleporter": "Out",
                                                   "isTeleportActive": 1}]})",
                 "$.objects[3].components[0].isTeleportActive"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::content
