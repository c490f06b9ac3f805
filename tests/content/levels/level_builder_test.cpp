/*
 * Builds a prefab from a small level file and checks the objects it places. The fixture installs
 * physics and rendering, supplies simple parts for the template and the component, and turns the
 * file into a prefab; Place then opens a scene and puts one copy in it. The tests pick objects by
 * index, so they depend on the order of the objects in kSmallLevel.
 */
#include "content/levels/level_builder.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/install_physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "tests/content/levels/level_fixture.h"

namespace game::content {
namespace {

using testing::kSmallLevel;
using testing::LevelFileFixture;

/// Marks the object a Switch refers to, so a test can see the reference was resolved.
class Switch : public engine::Component {
 public:
  // Filled in by the fixture's addComponent with whatever the finder returns for the "target"
  // setting.
  engine::Handle<engine::Object> target;
};

class LevelBuilderTest : public ::testing::Test {
 protected:
  LevelBuilderTest() {
    engine::InstallPhysics(engine_);
    engine::InstallRender(engine_, {.width = 216, .height = 444});
    LevelParts parts;
    // The template makes just a FlagCloth child, so a test can tell its content from what the file
    // adds, such as Pole.
    parts.prefab = [](const std::string& name) {
      return engine::Prefab(name, [](engine::Object& flag) { flag.CreateChild("FlagCloth"); });
    };
    // The switch is child 3 and its target child 4, so the finder must also know objects that come
    // later in the file.
    parts.addComponent = [](const LevelComponent& component, engine::Object& object, const LevelObjectFinder& find) {
      object.AddComponent<Switch>().target = find(component.settings.String("target"));
    };
    auto level = std::make_shared<LevelFile>(ReadLevelFile(file_.Write(kSmallLevel), LevelFileFixture::Vocabulary()));
    prefab_ = MakeLevelPrefab(level, parts);
  }

  // The build callback hands the scene out through a local variable, which is used only after the
  // load and one frame have run.
  engine::Object& Place() {
    engine::Scene* scene = nullptr;
    engine_.scenes().SetBuildList({{"level", [&](engine::Scene& s) { scene = &s; }}});
    engine_.scenes().LoadScene("level");
    engine_.RunFrame(1.0f / 60.0f);
    return scene->Instantiate(prefab_);
  }

  LevelFileFixture file_;
  engine::Engine engine_;
  engine::Prefab prefab_;
};

TEST_F(LevelBuilderTest, PlacesTheFilesObjectsInOrderUnderOneRoot) {
  engine::Object& level = Place();
  ASSERT_EQ(level.childCount(), 5u);
  EXPECT_EQ(level.child(0).name(), "StartPoint");
  EXPECT_EQ(level.child(0).transform().localPosition(), engine::Vec3(-10, 2, 0));
  EXPECT_EQ(level.child(1).name(), "Hint");
  EXPECT_FALSE(level.child(1).activeSelf()) << "the hint waits hidden";
  EXPECT_GT(level.child(1).childCount(), 10u) << "dots along the stroke";
  EXPECT_EQ(level.child(4).tag(), "Win_Flag");
  EXPECT_NE(level.child(4).FindChild("FlagCloth"), nullptr) << "the template is built into the object";
  EXPECT_NE(level.child(4).FindChild("Pole"), nullptr);
}

TEST_F(LevelBuilderTest, GivesShapesTheirDrawingAndCollider) {
  engine::Object& level = Place();
  engine::Object& ground = level.child(2);
  EXPECT_EQ(ground.tag(), "Ground");
  ASSERT_NE(ground.GetComponent<engine::SpriteRenderer>(), nullptr);
  ASSERT_NE(ground.GetComponent<engine::BoxCollider2D>(), nullptr);
  EXPECT_FALSE(ground.GetComponent<engine::BoxCollider2D>()->isTrigger());
  EXPECT_EQ(ground.GetComponent<engine::Rigidbody2D>(), nullptr) << "ground without a body is static";
  // Asks for the base collider type, so the check holds whatever shape the object has.
  EXPECT_TRUE(level.child(3).GetComponent<engine::Collider2D>()->isTrigger());
}

TEST_F(LevelBuilderTest, ResolvesReferencesWithinTheSameCopy) {
  engine::Object& first = Place();
  // The second copy goes into the same scene, where every name now occurs twice. A lookup by name
  // across the whole scene could give both switches the same flag.
  engine::Object& second = first.scene().Instantiate(prefab_);
  EXPECT_EQ(first.child(3).GetComponent<Switch>()->target.get(), &first.child(4));
  EXPECT_EQ(second.child(3).GetComponent<Switch>()->target.get(), &second.child(4));
}

}  // namespace
}  // namespace game::content
