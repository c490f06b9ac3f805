// Level files naming props: each kind builds its prop held static and tagged to be released with
// the line, and a prop object with a shape, a body or another tag, or a bad setting, is an error
// naming the file and the place.

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/elements/prop.h"
#include "tests/content/levels/level_elements_fixture.h"

namespace game::content {
namespace {

using engine::Object;

/// A held prop waiting for the line: its marker, tag and static body of `mass`.
void ExpectHeldProp(const Object& prop, float mass) {
  EXPECT_NE(prop.GetComponent<game::Prop>(), nullptr) << prop.name();
  EXPECT_EQ(prop.tag(), "static_start") << prop.name();
  const auto* body = prop.GetComponent<engine::Rigidbody2D>();
  // An ASSERT leaves only this helper, so a prop without a body skips the two checks below while
  // the calling test goes on.
  ASSERT_NE(body, nullptr) << prop.name();
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Static) << prop.name();
  EXPECT_FLOAT_EQ(body->mass(), mass) << prop.name();
}

// Covers settings both given and left out. Box names its size and mass, while Small names neither
// and takes 1.6 by 1.6 and a mass of 2. Board already carries the tag "static_start" in the file,
// which is accepted because it is the tag the kind gives.
TEST_F(LevelElementsTest, EachPropKindBuildsAHeldPropWithItsSettings) {
  WriteLevel(R"(
    {"name": "Box", "components": [{"kind": "Crate", "size": [2, 1], "mass": 3}]},
    {"name": "Small", "components": [{"kind": "Crate"}]},
    {"name": "Beach", "components": [{"kind": "Ball", "radius": 0.5}]},
    {"name": "Board", "tag": "static_start", "components": [{"kind": "Plank", "size": [5, 0.3]}]},
    {"name": "Lever", "position": [3, 0], "components": [{"kind": "SeeSaw", "length": 7, "height": 2}]}
  )");
  Object& level = Build();
  auto at = [&](const char* name) -> Object& { return *level.FindChild(name); };

  ExpectHeldProp(at("Box"), 3.0f);
  EXPECT_EQ(at("Box").GetComponent<engine::BoxCollider2D>()->size(), engine::Vec2(2, 1));
  ExpectHeldProp(at("Small"), 2.0f);
  EXPECT_EQ(at("Small").GetComponent<engine::BoxCollider2D>()->size(), engine::Vec2(1.6f, 1.6f));
  // The file sets only the radius, so the mass of 1 is the Ball's default.
  ExpectHeldProp(at("Beach"), 1.0f);
  EXPECT_FLOAT_EQ(at("Beach").GetComponent<engine::CircleCollider2D>()->radius(), 0.5f);
  // Here the size comes from the file and the mass of 1.5 is the Plank's default.
  ExpectHeldProp(at("Board"), 1.5f);
  EXPECT_EQ(at("Board").GetComponent<engine::BoxCollider2D>()->size(), engine::Vec2(5, 0.3f));

  // A SeeSaw makes two objects: the one named in the file is the rock, with neither body nor
  // release tag, and its child "Plank" is the held prop.
  Object& rock = at("Lever");
  EXPECT_EQ(rock.GetComponent<engine::Rigidbody2D>(), nullptr) << "the rock stays put when the line releases the props";
  EXPECT_NE(rock.tag(), "static_start");
  Object& plank = *rock.FindChild("Plank");
  ExpectHeldProp(plank, 1.5f);
  // The see-saw's length of 7 becomes the width of its plank.
  EXPECT_FLOAT_EQ(plank.GetComponent<engine::BoxCollider2D>()->size().x, 7.0f);
  // The rock is placed at (3, 0) with a height of 2, so the plank must be above y = 2 and keep the
  // rock's x of 3.
  EXPECT_GT(plank.transform().position().y, 2.0f) << "the plank lies on the rock's top";
  EXPECT_FLOAT_EQ(plank.transform().position().x, 3.0f);
}

// Adds the prop cases to the test body in level_elements_test.cpp, so the two files must be linked
// into one program and the prefix "Props" must differ from those of the other tables. FlatCrate
// shows that one zero side is enough to refuse a size: [2, 0] fails though its width is fine.
// CrateWithASpeed expects a setting the kind does not know to be reported at its own path.
INSTANTIATE_TEST_SUITE_P(
    Props, BadElementLevelTest,
    ::testing::Values(
        BadLevel{"CrateWithAShape",
                 R"({"name": "Box", "shape": {"box": [1, 1]}, "components": [{"kind": "Crate"}]})",
                 "a Crate brings its own picture and body, so its object \"Box\" may have no shape"},
        BadLevel{"BallWithABody", R"({"name": "B", "body": {"type": "dynamic"}, "components": [{"kind": "Ball"}]})",
                 "$.objects[2].components[0].kind: a Ball brings its own picture and body, so its object \"B\" may have no body"},
        BadLevel{"DeadlyPlank", R"({"name": "P", "tag": "obstacle", "components": [{"kind": "Plank"}]})",
                 "a Plank is released with the line as \"static_start\", so its object \"P\" may not be tagged \"obstacle\""},
        BadLevel{"CrateWithASpeed", R"({"name": "Box", "components": [{"kind": "Crate", "speed": 1}]})",
                 "$.objects[2].components[0].speed"},
        BadLevel{"WeightlessBall", R"({"name": "B", "components": [{"kind": "Ball", "mass": 0}]})",
                 "mass: must be positive"},
        BadLevel{"FlatCrate", R"({"name": "Box", "components": [{"kind": "Crate", "size": [2, 0]}]})",
                 "size: must be positive"},
        BadLevel{"SeeSawOnNoRock", R"({"name": "S", "components": [{"kind": "SeeSaw", "height": -1}]})",
                 "height: must be positive"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::content
