// Level files naming the hazards: each kind builds its hazard with its settings, a laser plate
// switches its laser, and a bad setting or a plate whose target is no laser is an error naming
// the file and the place.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "game/elements/bomb.h"
#include "game/elements/fire.h"
#include "game/elements/laser.h"
#include "game/elements/pressure_plates.h"
#include "game/elements/sharp_obstacle.h"
#include "game/elements/stone.h"
#include "tests/content/levels/level_elements_fixture.h"

namespace game::content {
namespace {

using engine::Object;

/// The trigger among the object's circle colliders.
const engine::CircleCollider2D* TriggerCircle(const Object& object) {
  // Returns the first trigger found, or null if there is none. Circles that are not triggers are
  // passed over, since an object may carry both sorts.
  for (const auto* circle : object.GetComponents<engine::CircleCollider2D>()) {
    if (circle->isTrigger()) return circle;
  }
  return nullptr;
}

/// One object carrying `count` fires, all in one place.
std::string PiledFires(int count) {
  // The comma goes before each fire but the first, which keeps the list valid JSON. The fires are
  // numbered from 0, so 501 of them end at components[500].
  std::string fires;
  for (int i = 0; i < count; ++i) fires += std::string(i ? ", " : "") + R"({"kind": "Fire"})";
  return R"({"name": "Pyre", "components": [)" + fires + "]}";
}

// Builds one level with all the hazards, then looks at each object by name. Laser1 gives every
// laser setting and Laser2 none, so the pair covers both the settings and the defaults.
TEST_F(LevelElementsTest, EachHazardKindBuildsItsHazardWithItsSettings) {
  WriteLevel(R"(
    {"name": "Bomb1", "position": [0, 5], "components": [{"kind": "Bomb"}]},
    {"name": "Fire1", "components": [{"kind": "Fire", "size": [2, 1]}]},
    {"name": "Laser1", "components": [{"kind": "Laser", "speed": 3, "length": 2.5, "fireLaser": true}]},
    {"name": "Laser2", "components": [{"kind": "Laser"}]},
    {"name": "Rock", "components": [{"kind": "Stone", "size": 2}]},
    {"name": "Trap", "components": [{"kind": "sharpObstacle", "size": [2.4, 1]}]},
    {"name": "Switch", "components": [{"kind": "TriggerLaser", "target": "Laser2"}]}
  )");
  Object& level = Build();
  // The result is dereferenced directly, so a name passed here must be one from the level text
  // above.
  auto at = [&](const char* name) -> Object& { return *level.FindChild(name); };

  auto* bomb = at("Bomb1").GetComponent<game::Bomb>();
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(bomb->explosionEffect);
  EXPECT_NE(TriggerCircle(at("Bomb1")), nullptr);

  ASSERT_NE(at("Fire1").GetComponent<game::Fire>(), nullptr);
  auto* area = at("Fire1").GetComponent<engine::PolygonCollider2D>();
  EXPECT_TRUE(area->isTrigger());
  // The area is centred on the object, so a size of 2 by 1 reaches 1 to each side and 0.5 up and
  // down.
  for (engine::Vec2 point : area->points()) {
    EXPECT_LE(std::abs(point.x), 1.0f) << "the flames burn within the fire's 2 by 1 area";
    EXPECT_LE(std::abs(point.y), 0.5f);
  }

  auto* laser = at("Laser1").GetComponent<game::Laser>();
  ASSERT_NE(laser, nullptr);
  EXPECT_FLOAT_EQ(laser->speedMultiplier, 3.0f);
  EXPECT_TRUE(laser->fireLaser);
  // The length ends up as the x scale of the beam object, not of the object that carries the Laser
  // component.
  EXPECT_FLOAT_EQ(laser->laser->transform().localScale().x, 2.5f);
  auto* idle = at("Laser2").GetComponent<game::Laser>();
  // Laser2 has no settings in the file, so these are the defaults: speed 4, not firing, and a beam
  // scale of 1.
  EXPECT_FLOAT_EQ(idle->speedMultiplier, 4.0f);
  EXPECT_FALSE(idle->fireLaser);
  EXPECT_FLOAT_EQ(idle->laser->transform().localScale().x, 1.0f);

  auto* stone = at("Rock").GetComponent<game::Stone>();
  ASSERT_NE(stone, nullptr);
  EXPECT_TRUE(stone->explosion);
  // Size is the stone's width, so 2 means a radius of 1. The strict comparison rules out a trigger
  // that merely matches the stone's edge.
  EXPECT_GT(TriggerCircle(at("Rock"))->radius(), 1.0f) << "a trigger just beyond a stone 2 wide";

  auto* trap = at("Trap").GetComponent<game::sharpObstacle>();
  ASSERT_NE(trap, nullptr);
  EXPECT_FLOAT_EQ(at("Trap").GetComponent<engine::BoxCollider2D>()->size().x, 2.4f);
  // The spikes are a child object of their own, built with the trap but inactive at first. The tag
  // belongs to this child.
  Object& spikes = *trap->sharpObjectChild;
  EXPECT_FALSE(spikes.activeSelf());
  EXPECT_EQ(spikes.tag(), "sharpObject");

  // Compares addresses, so the plate must refer to the very object built in this level, not to one
  // that is merely named alike.
  EXPECT_EQ(at("Switch").GetComponent<game::PressurePlate>()->triggeredObject.get(), &at("Laser2"));
  // PressurePlate is the base type and would be found for other plates too; the cast proves that
  // this one is a TriggerLaser.
  EXPECT_NE(dynamic_cast<game::TriggerLaser*>(at("Switch").GetComponent<game::PressurePlate>()), nullptr);
}

// Each case pairs level objects with a text the error must contain. The first object of a case is
// $.objects[2], so the plate listed after the stone is $.objects[3]. Limits are tried from both
// sides: 0 and negative sizes are not positive, and 1000 is over 200. The length 1e38 still fits a
// float, so it is the limit of 100000 that refuses it. With 501 fires the error points at index
// 500, the first one too many. The names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hazards, BadElementLevelTest,
    ::testing::Values(
        BadLevel{"LaserPlateOnAStone",
                 R"({"name": "Rock", "components": [{"kind": "Stone"}]},
                    {"name": "Plate", "components": [{"kind": "TriggerLaser", "target": "Rock"}]})",
                 "$.objects[3].components[0].target: the TriggerLaser plate \"Plate\" switches \"Rock\", "
                 "which has no Laser component"},
        BadLevel{"LaserPlateTargetMissing",
                 R"({"name": "Plate", "components": [{"kind": "TriggerLaser", "target": "Beam"}]})",
                 "refers to \"Beam\", which is not an object of this level"},
        BadLevel{"BombWithASetting", R"({"name": "B", "components": [{"kind": "Bomb", "size": 1}]})",
                 "$.objects[2].components[0].size"},
        BadLevel{"FireWithASpeed", R"({"name": "F", "components": [{"kind": "Fire", "speed": 1}]})",
                 "$.objects[2].components[0].speed"},
        BadLevel{"LaserWithASize", R"({"name": "L", "components": [{"kind": "Laser", "size": 1}]})",
                 "$.objects[2].components[0].size"},
        BadLevel{"StoneWithATarget", R"({"name": "S", "components": [{"kind": "Stone", "target": "F"}]})",
                 "$.objects[2].components[0].target"},
        BadLevel{"SpikesWithASpeed", R"({"name": "T", "components": [{"kind": "sharpObstacle", "speed": 1}]})",
                 "$.objects[2].components[0].speed"},
        BadLevel{"FlatFire", R"({"name": "F", "components": [{"kind": "Fire", "size": [2, 0]}]})",
                 "size: must be positive"},
        BadLevel{"FlatSpikes", R"({"name": "T", "components": [{"kind": "sharpObstacle", "size": [-1, 1]}]})",
                 "size: must be positive"},
        BadLevel{"NoStone", R"({"name": "S", "components": [{"kind": "Stone", "size": 0}]})",
                 "size: must be positive"},
        BadLevel{"StillLaser", R"({"name": "L", "components": [{"kind": "Laser", "speed": 0}]})",
                 "speed: must be positive"},
        BadLevel{"NoBeam", R"({"name": "L", "components": [{"kind": "Laser", "length": -2}]})",
                 "length: must be positive"},
        BadLevel{"FiresPiledHigh", PiledFires(501), "$.objects[2].components[500]: the level has more than 500 components"},
        BadLevel{"FireWiderThanALevel", R"({"name": "F", "components": [{"kind": "Fire", "size": [1000, 2]}]})",
                 "size: must be positive and at most 200"},
        BadLevel{"EndlessLaser", R"({"name": "L", "components": [{"kind": "Laser", "length": 1e38}]})",
                 "length: must be positive and at most 100000"},
        BadLevel{"FireLaserNotABool", R"({"name": "L", "components": [{"kind": "Laser", "fireLaser": "yes"}]})",
                 "$.objects[2].components[0].fireLaser"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::content
