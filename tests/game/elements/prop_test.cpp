/*
 * Checks that a crate and a see-saw stay put until a drawn line is accepted and then give way to
 * gravity, and that a falling crate can press a plate. The first test uses the real trigger, a
 * stroke handled by the line controller; the second skips it and sets the crate falling directly
 * while the scene is built.
 */
#include "game/elements/prop.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/elements/element_prefabs.h"
#include "game/elements/fade_group.h"
#include "game/elements/pressure_plates.h"
#include "game/elements/prop_prefabs.h"
#include "tests/game/elements/elements_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;

TEST_F(ElementsTest, APropHangsWhereItIsUntilTheLineIsAcceptedAndThenFalls) {
  Handle<Object> crate, seeSaw;
  Load([&](engine::Scene& scene) {
    AddGround(scene, {0.0f, -1.0f}, {30.0f, 1.0f});
    AddLineCreator(scene);
    crate = &scene.Instantiate(CratePrefab({1.0f, 1.0f}, 2.0f), engine::Vec3(6.0f, 4.0f, 0.0f));
    seeSaw = &scene.Instantiate(SeeSawPrefab(6.0f, 1.0f, 1.5f), engine::Vec3(-6.0f, -0.5f, 0.0f));
  });
  Object& plank = *seeSaw->FindChild("Plank");
  const float plankAt = plank.transform().position().y;
  Frames(30);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 4.0f) << "held in the air";

  // Drawn between x = -1 and 1, clear of both props, so they are set free by the line being
  // accepted and not by being touched.
  Stroke({{-1.0f, 3.0f}, {0.0f, 3.0f}, {1.0f, 3.0f}});
  Frames(90);
  // The ground's top is at -0.5, and half the crate's height of 1 puts its centre at y = 0.
  EXPECT_NEAR(crate->transform().position().y, 0.0f, 0.05f) << "fallen onto the ground";
  EXPECT_NEAR(plank.transform().position().y, plankAt, 0.05f) << "the see-saw's plank lies level on its rock";
  EXPECT_NEAR(seeSaw->transform().position().y, -0.5f, 1e-5f) << "the rock stays where it stands";
}

TEST_F(ElementsTest, AReleasedCrateLandingOnAPlatePressesIt) {
  Handle<Object> plate, gate;
  Load([&](engine::Scene& scene) {
    AddGround(scene, {0.0f, -1.0f}, {30.0f, 1.0f});
    // Standing aside at x = 4, the gate is out of the crate's path, so only the plate can set its
    // flag.
    gate = &AddBody(scene, "Gate", "Untagged", {4.0f, 3.0f}, engine::RigidbodyType2D::Static);
    gate->AddComponent<Disappear>();
    plate = &scene.Instantiate(PlatePrefab(PlateKind::Disappear), engine::Vec3(0.0f, -0.35f, 0.0f));
    plate->GetComponent<PressurePlate>()->triggeredObject = gate;
    Fall(scene.Instantiate(CratePrefab({1.0f, 1.0f}, 2.0f), engine::Vec3(0.0f, 2.0f, 0.0f)));
  });
  ASSERT_TRUE(FramesUntil([&] { return gate->GetComponent<Disappear>()->turningSpriteOff; }, 120));
  EXPECT_EQ(plate->GetComponent<engine::SpriteRenderer>()->sprite, plate->GetComponent<PressurePlate>()->obstacleBtnOn);
}

}  // namespace
}  // namespace game::testing
