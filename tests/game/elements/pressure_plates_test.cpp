/*
 * Drops tagged boxes on pressure plates and checks that a press raises one flag on the plate's
 * target, changes the plate's sprite and works only once. The table kPlates pairs a plate kind
 * with a way to add the target component and a way to reach its flag, so one test body serves all
 * the rows. LoadPlate builds a scene from a row, DropOnPlate supplies the contact, and the flag
 * and the sprite are read afterwards.
 */
#include "game/elements/pressure_plates.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/elements/element_prefabs.h"
#include "game/elements/fade_group.h"
#include "game/elements/laser.h"
#include "game/presentation/move_sample.h"
#include "game/presentation/move_sample_once.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

using engine::Object;

// One row of the table. Call `flag` only after `addTarget` has run on the same object, because the
// lookups dereference the component unchecked. It returns a reference, so a test can clear the
// field as well as read it.
struct PlateCase {
  std::string name;
  PlateKind kind;
  std::function<void(Object&)> addTarget;         ///< the target component, idle
  std::function<bool&(Object&)> flag;              ///< the field the plate raises
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

// Other tests pick rows by index, 0 for Appear and 2 for the obstacle plate, so add new rows at
// the end or adjust those tests.
const PlateCase kPlates[] = {
    {"Appear", PlateKind::Appear, [](Object& o) { o.AddComponent<Appear>(); },
     [](Object& o) -> bool& { return o.GetComponent<Appear>()->turningSpriteOn; }},
    {"Disappear", PlateKind::Disappear, [](Object& o) { o.AddComponent<Disappear>(); },
     [](Object& o) -> bool& { return o.GetComponent<Disappear>()->turningSpriteOff; }},
    {"Obstacle", PlateKind::Obstacle,
     [](Object& o) { o.AddComponent<MoveSampleOnce>().endPosition = {0, 50, 0}; },
     [](Object& o) -> bool& { return o.GetComponent<MoveSampleOnce>()->forwardMove; }},
    {"ObstacleStop", PlateKind::ObstacleStop, [](Object& o) { o.AddComponent<MoveSample>(); },
     [](Object& o) -> bool& { return o.GetComponent<MoveSample>()->stopMove; }},
    {"Laser", PlateKind::Laser, [](Object& o) { o.AddComponent<Laser>(); },
     [](Object& o) -> bool& { return o.GetComponent<Laser>()->fireLaser; }},
};

class PlateTest : public testing::ElementsTest {
 protected:
  /// A plate of `c` lying on the ground at the origin and its target far off to the side.
  void LoadPlate(const PlateCase& c) {
    Load([&](engine::Scene& scene) {
      AddGround(scene, {0, -1}, {8, 1});
      plate_ = &scene.Instantiate(PlatePrefab(c.kind), engine::Vec3(0, -0.35f, 0));
      target_ = &scene.CreateObject("Target");
      // At 30 units away the target cannot meet the dropped box, so its flag can change only
      // through the plate.
      target_->transform().SetPosition({30, 0, 0});
      c.addTarget(*target_);
      plate_->GetComponent<PressurePlate>()->triggeredObject = *target_;
    });
  }
  /// Drops a box tagged `tag` onto the plate and lets it settle; the box dropped before is gone.
  Object& DropOnPlate(const std::string& tag) {
    // Clears the plate first, so the new box lands on it and not on the old box.
    if (Object* before = dropped_.get()) engine::Destroy(*before);
    Object& body = AddBody(scene(), "Dropped", tag, {0, 1}, engine::RigidbodyType2D::Dynamic);
    dropped_ = body;
    Frames(60);
    return body;
  }
  // Judges by the sprite shown, so the pressed sprite has to differ from the idle one.
  bool Pressed() const {
    return plate_->GetComponent<engine::SpriteRenderer>()->sprite == plate_->GetComponent<PressurePlate>()->obstacleBtnOn;
  }

  Object* plate_ = nullptr;
  Object* target_ = nullptr;
  // PresserTest loads a second scene after its first drop, when a raw pointer to the old box could
  // dangle; the handle can be asked whether the box still exists.
  engine::Handle<Object> dropped_;
};

class EachPlateTest : public PlateTest, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(EachPlateTest, TheCarPressesThePlateWhichSwitchesItsTargetOnceShowsPressedAndLetsGo) {
  const PlateCase& c = GetParam();
  LoadPlate(c);
  ASSERT_FALSE(c.flag(*target_));
  ASSERT_FALSE(Pressed());
  DropOnPlate("car");
  EXPECT_TRUE(c.flag(*target_));
  EXPECT_TRUE(Pressed());
  EXPECT_FALSE(plate_->GetComponent<engine::BoxCollider2D>()->enabled());

  // Cleared by hand, so a second press would show as the flag turning true again.
  c.flag(*target_) = false;
  Object& second = DropOnPlate("car");
  EXPECT_FALSE(c.flag(*target_)) << "a plate works once";
  EXPECT_LT(second.transform().position().y, -0.1f) << "the pressed plate no longer holds anything up";
}

INSTANTIATE_TEST_SUITE_P(Plates, EachPlateTest, ::testing::ValuesIn(kPlates),
                         [](const auto& info) { return info.param.name; });

// The expected results for one tag. There are two because "obstacle" presses the obstacle plate
// but not the others; for the remaining tags they agree.
struct PresserCase {
  std::string tag;
  bool pressesPlates;    ///< the plates in general
  bool pressesObstacle;  ///< the obstacle plate
};
void PrintTo(const PresserCase& c, std::ostream* os) { *os << c.tag; }

class PresserTest : public PlateTest, public ::testing::WithParamInterface<PresserCase> {};

TEST_P(PresserTest, OnlyCarsTheLineAndForTheObstaclePlateObstaclesPressPlates) {
  // The Appear row stands for the plates in general. The braced list holds copies of the two rows,
  // which live until the loop ends.
  for (const PlateCase& c : {kPlates[0], kPlates[2]}) {
    SCOPED_TRACE(c.name);
    LoadPlate(c);
    DropOnPlate(GetParam().tag);
    const bool expected = c.kind == PlateKind::Obstacle ? GetParam().pressesObstacle : GetParam().pressesPlates;
    EXPECT_EQ(c.flag(*target_), expected);
    EXPECT_EQ(Pressed(), expected);
  }
}

// The tag is also the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tags, PresserTest,
                         ::testing::Values(PresserCase{"car", true, true}, PresserCase{"enemy_cars", true, true},
                                           PresserCase{"line", true, true}, PresserCase{"obstacle", false, true},
                                           PresserCase{"Ground", false, false}, PresserCase{"Untagged", false, false}),
                         [](const auto& info) { return info.param.tag; });

TEST_F(PlateTest, TheObstaclePlateLogsEveryContactAndTheOnesThatPressIt) {
  engine::LogCapture log;
  LoadPlate(kPlates[2]);
  // The box that does not press comes first: a pressed plate switches its collider off, so the
  // opposite order would leave nothing for the second box to touch.
  DropOnPlate("Untagged");
  EXPECT_TRUE(log.Contains("Colidded!!!"));
  EXPECT_FALSE(log.Contains("Inside check"));
  DropOnPlate("obstacle");
  EXPECT_TRUE(log.Contains("Inside check"));
}

}  // namespace
}  // namespace game
