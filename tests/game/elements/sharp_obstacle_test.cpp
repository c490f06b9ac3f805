/*
 * Puts boxes, a drawn line and a car to a spike plate and checks that cars and lines let the
 * spikes out while the other tags tried leave the plate as it was. AddPlate builds the ground and
 * the plate during loading, and ExpectSprung ties the signs of a sprung plate together so that
 * they cannot disagree unnoticed. The last test goes on from the sprung state to the harm: the
 * spikes break a car but let a line through.
 */
#include "game/elements/sharp_obstacle.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/elements/hazard_prefabs.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

using engine::Handle;
using engine::Object;

class SpikePlateTest : public testing::ElementsTest {
 protected:
  /// A spike plate lying on the ground at the origin.
  void AddPlate(engine::Scene& scene) {
    AddGround(scene, {0.0f, -1.0f}, {8.0f, 1.0f});
    plate_ = &scene.Instantiate(SpikePlatePrefab({1.6f, 0.7f}), engine::Vec3(0.0f, -0.35f, 0.0f));
  }
  // Usable only after AddPlate, since both the plate and its spike child are dereferenced
  // unchecked.
  Object& spikes() { return *plate_->GetComponent<sharpObstacle>()->sharpObjectChild; }
  bool Pressed() {
    return plate_->GetComponent<engine::SpriteRenderer>()->sprite == plate_->GetComponent<sharpObstacle>()->obstacleBtnOn;
  }
  /// Pressed, the spikes out and the plate's own collider off; or none of it.
  void ExpectSprung(bool sprung) {
    EXPECT_EQ(Pressed(), sprung);
    EXPECT_EQ(spikes().activeSelf(), sprung);
    EXPECT_EQ(plate_->GetComponent<engine::BoxCollider2D>()->enabled(), !sprung);
  }

  Handle<Object> plate_;
};

// The pair holds the tag of the dropped box, which also names the test, and whether the plate must
// spring.
class SpikePresserTest : public SpikePlateTest, public ::testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(SpikePresserTest, CarsAndTheLineLetTheSpikesOutAndNothingElseDoes) {
  const auto& [tag, springs] = GetParam();
  Load([this](engine::Scene& scene) { AddPlate(scene); });
  // Rules out a plate that is already sprung when loaded, which would satisfy the springing cases
  // without any contact.
  ExpectSprung(false);
  AddBody(scene(), "Dropped", tag, {0.0f, 1.0f}, engine::RigidbodyType2D::Dynamic);
  Frames(60);
  ExpectSprung(springs);
}

INSTANTIATE_TEST_SUITE_P(Tags, SpikePresserTest,
                         ::testing::Values(std::pair<std::string, bool>{"car", true},
                                           std::pair<std::string, bool>{"enemy_cars", true},
                                           std::pair<std::string, bool>{"line", true},
                                           std::pair<std::string, bool>{"obstacle", false},
                                           std::pair<std::string, bool>{"Ground", false}),
                         [](const auto& info) { return info.param.first; });

TEST_F(SpikePlateTest, TheDrawnLineFallingOnThePlateLetsTheSpikesOutBeforeTheCarArrives) {
  Handle<Object> car;
  Load([&](engine::Scene& scene) {
    AddPlate(scene);
    AddLineCreator(scene);
    // The plate is 1.6 wide and ends at x = 0.8, so a car at x = 3 leaves the line as the only
    // thing that can press it.
    car = &AddCar(scene, {3.0f, -0.25f});
  });
  Stroke({{-1.0f, 1.5f}, {-0.5f, 1.5f}, {0.0f, 1.5f}, {0.5f, 1.5f}, {1.0f, 1.5f}});
  ASSERT_EQ(Lines().size(), 1u);
  Frames(60);
  ExpectSprung(true);
  EXPECT_EQ(spikes().tag(), "sharpObject") << "the spikes break the car that touches them";
  EXPECT_FALSE(car->GetComponent<CarControllerDB>()->isCarLose);
}

TEST_F(SpikePlateTest, ALineLyingOverTheSpikesSinksThroughThemAndTheCarOnItStillBreaks) {
  Handle<Object> car, line;
  Load([&](engine::Scene& scene) {
    AddPlate(scene);
    car = &AddCar(scene, {-2.5f, 1.0f});
    // An accepted line lying across the plate: a loose plank tagged "line".
    line = &AddBody(scene, "Line", "line", {0.0f, 0.2f}, engine::RigidbodyType2D::Dynamic);
    // Six units wide, the plank runs from x = -3 to 3, under the car at -2.5 and right across the
    // plate, so the car has to drive along it to reach the spikes.
    line->GetComponent<engine::BoxCollider2D>()->SetSize({6.0f, 0.2f});
  });
  Frames(60);
  ExpectSprung(true);
  // The ground's top is at -0.5, and half the plank's thickness of 0.2 puts its centre near -0.4.
  EXPECT_LT(line->transform().position().y, -0.3f) << "the line lies on the ground, the spikes through it";
  EXPECT_FALSE(car->GetComponent<CarControllerDB>()->isCarLose);

  Fall(*car);
  // At 4 units a second the 2.5 units to the plate's centre take well under the 120 frames allowed
  // below.
  car->GetComponent<engine::Rigidbody2D>()->SetVelocity({4.0f, 0.0f});
  ASSERT_TRUE(FramesUntil([&] { return car->GetComponent<CarControllerDB>()->isCarLose; }, 120))
      << "the car driving along the line meets the spikes";
  EXPECT_TRUE(line->activeSelf()) << "the line itself is not hurt";
}

}  // namespace
}  // namespace game
