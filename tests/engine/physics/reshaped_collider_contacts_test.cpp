// A collider whose pieces are rebuilt (scaled, resized) keeps the contacts it still has: a pair
// begins when it starts touching, not every time one side changes shape.

#include <functional>
#include <string>

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::PhysicsTest;

struct ReshapeCase {
  std::string name;
  bool trigger;  ///< the floor is a trigger and the box floats inside it instead of resting on it
  // Called before a step with a number that keeps rising, so the shape differs each time and the
  // collider has something to rebuild.
  std::function<void(Object& floor, Object& box, int step)> reshape;
  friend void PrintTo(const ReshapeCase& c, std::ostream* out) { *out << c.name; }
};

class ReshapedColliderTest : public PhysicsTest, public ::testing::WithParamInterface<ReshapeCase> {
 protected:
  void SetUp() override {
    floor = &Ground({0, -0.5f}, {20, 1}, "Floor");
    floor->GetComponent<BoxCollider2D>()->SetTrigger(GetParam().trigger);
    floorLog = &floor->AddComponent<ContactLog>();
    box = &DynamicBox("Box", restingAt());
    // A trigger holds nothing up; without this the box would fall out of it.
    if (GetParam().trigger) box->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    boxLog = &box->AddComponent<ContactLog>();
  }
  // The floor spans y = -1 to 0, so the trigger case starts at its centre and the solid case
  // stands on its top.
  Vec2 restingAt() const { return GetParam().trigger ? Vec2{0, -0.5f} : Vec2{0, 0.5f}; }
  /// Steps while the case reshapes its collider before every step.
  void ReshapingSteps(int count) {
    for (int i = 0; i < count; ++i) {
      // The counter carries on across calls, so a later call in the same test does not go back to
      // sizes already used.
      GetParam().reshape(*floor, *box, step++);
      Steps(1);
    }
  }
  void ExpectBegins(std::size_t count) {
    const std::string kind = GetParam().trigger ? "trigger" : "collision";
    EXPECT_EQ(floorLog->entries.size(), count);
    EXPECT_EQ(boxLog->entries.size(), count);
    for (const auto& entry : floorLog->entries) EXPECT_EQ(entry.kind, kind);
  }

  Object* floor = nullptr;
  Object* box = nullptr;
  ContactLog* floorLog = nullptr;
  ContactLog* boxLog = nullptr;
  // Starts at 1 since step 0 would yield scale 1 or size 20, the shape the collider already has.
  int step = 1;
};

TEST_P(ReshapedColliderTest, PairStillTouchingDoesNotBeginAgain) {
  ReshapingSteps(60);
  ExpectBegins(1);
}

TEST_P(ReshapedColliderTest, PairThatSeparatesAndTouchesAgainBeginsAgain) {
  ReshapingSteps(20);
  // Falling for three steps of 0.02 s loses only about 0.02 units, so the pair stays apart and the
  // count must still be 1.
  box->transform().SetPosition({0, 5, 0});
  ReshapingSteps(3);
  ExpectBegins(1);
  box->transform().SetPosition(Vec3(restingAt(), 0.0f));
  // Moving the transform keeps the velocity gained while falling, so it is cleared for the box to
  // start at rest.
  box->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  ReshapingSteps(20);
  ExpectBegins(2);
}

TEST_P(ReshapedColliderTest, PairHeldWhileTheBoxSleepsStillStandsWhenItWakes) {
  // Forty steps are 0.8 s, longer than the half second Box2D waits before putting a resting body
  // to sleep.
  Steps(40);
  ASSERT_FALSE(box->GetComponent<Rigidbody2D>()->box2dBody()->IsAwake()) << "the box has come to rest";
  ReshapingSteps(40);
  // Setting a velocity wakes the box; at 0.5 it moves at most 0.1 units in ten steps and stays in
  // touch, so a second begin would be a false one.
  box->GetComponent<Rigidbody2D>()->SetVelocity({0.5f, 0});
  Steps(10);
  ExpectBegins(1);
}

// Scales and sizes change along x only, so the contact height stays the same and the pair does not
// separate by itself. Scaling goes through the transform, SetSize through the collider.
INSTANTIATE_TEST_SUITE_P(
    Changes, ReshapedColliderTest,
    ::testing::Values(
        ReshapeCase{"box_scaled", false,
                    [](Object&, Object& box, int step) {
                      box.transform().SetLocalScale({1.0f + 0.01f * static_cast<float>(step), 1, 1});
                    }},
        ReshapeCase{"floor_scaled", false,
                    [](Object& floor, Object&, int step) {
                      floor.transform().SetLocalScale({1.0f + 0.01f * static_cast<float>(step), 1, 1});
                    }},
        ReshapeCase{"floor_resized", false,
                    [](Object& floor, Object&, int step) {
                      floor.GetComponent<BoxCollider2D>()->SetSize({20.0f + 0.1f * static_cast<float>(step), 1});
                    }},
        ReshapeCase{"box_scaled_in_trigger", true,
                    [](Object&, Object& box, int step) {
                      box.transform().SetLocalScale({1.0f + 0.01f * static_cast<float>(step), 1, 1});
                    }},
        ReshapeCase{"trigger_scaled", true,
                    [](Object& floor, Object&, int step) {
                      floor.transform().SetLocalScale({1.0f + 0.01f * static_cast<float>(step), 1, 1});
                    }}),
    [](const auto& info) { return info.param.name; });

using GrowingColliderTest = PhysicsTest;

TEST_F(GrowingColliderTest, MeetsABodyLyingStillAsItMeetsOneThatMoves) {
  // A laser beam growing along the ground into a box that has come to rest (asleep).
  for (const bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger beam" : "solid beam");
    Object& floor = Ground({0, -0.5f}, {40, 1}, trigger ? "Floor" : "FloorUnderSolid");
    (void)floor;
    Object& box = DynamicBox(trigger ? "Box" : "PushedBox", {6, 0.5f});
    auto& log = box.AddComponent<ContactLog>();
    Object& beam = Ground({-4, 0.5f}, {1, 0.5f}, trigger ? "Beam" : "SolidBeam");
    beam.GetComponent<BoxCollider2D>()->SetTrigger(trigger);
    Steps(60);
    ASSERT_FALSE(box.GetComponent<Rigidbody2D>()->box2dBody()->IsAwake()) << "the box has come to rest";
    // The box already touches the floor, so its log is compared with this count instead of zero.
    const std::size_t before = log.entries.size();
    for (int step = 1; step <= 40; ++step) {
      // The beam grows about its centre at -4: at step 40 it is 21 wide and ends at 6.5, past the
      // box's centre at 6.
      beam.GetComponent<BoxCollider2D>()->SetSize({1.0f + 0.5f * static_cast<float>(step), 0.5f});
      Steps(1);
    }
    ASSERT_GT(log.entries.size(), before) << "the beam reached the box";
    EXPECT_EQ(log.entries.back().kind, trigger ? "trigger" : "collision");
    // The second pass uses the same places, so this pass's objects must not remain in its way.
    floor.SetActive(false);
    box.SetActive(false);
    beam.SetActive(false);
  }
}

TEST_F(GrowingColliderTest, ABandGrownByItsEndsMeetsAFloatingTriggerAfterBothFellAsleep) {
  // A drawn line reaching a no-draw zone only after a long stroke: neither has moved for longer
  // than a body takes to fall asleep.
  Object& zone = DynamicBox("Zone", {6, 0}, {1, 2});
  zone.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto& log = zone.AddComponent<ContactLog>();
  Object& line = Make("Line", {0, 0});
  auto& body = line.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  auto& band = line.AddComponent<PolygonCollider2D>();
  // Adds one cross-section: the lower side point first and the upper one second, as for a stroke
  // running right.
  const auto growTo = [&band](float x) { band.GrowBand({x, -0.1f}, {x, 0.1f}); };
  for (float x = 0.0f; x <= 1.0f; x += 0.2f) growTo(x);
  Steps(60);
  ASSERT_FALSE(body.box2dBody()->IsAwake()) << "the line has fallen asleep";
  ASSERT_FALSE(zone.GetComponent<Rigidbody2D>()->box2dBody()->IsAwake()) << "the zone has fallen asleep";

  for (float x = 1.2f; x <= 6.0f; x += 0.2f) {
    growTo(x);
    Steps(1);
  }
  // Several pieces overlap the zone by then, but they belong to one collider and so count as one
  // pair.
  ASSERT_EQ(log.entries.size(), 1u) << "the band reached the zone";
  EXPECT_EQ(log.entries.front().kind, "trigger");
  EXPECT_EQ(log.entries.front().other, "Line");
}

using ReenabledColliderTest = PhysicsTest;

TEST_F(ReenabledColliderTest, BeginsAgainEvenRightAfterTheOtherSideWasResized) {
  Object& floor = Ground({0, -0.5f}, {20, 1}, "Floor");
  Object& box = DynamicBox("Box", {0, 0.5f});
  auto& log = box.AddComponent<ContactLog>();
  Steps(5);

  floor.GetComponent<BoxCollider2D>()->SetSize({22, 1});
  // No step runs between the resize and the switch-off, so whatever lets a resized collider keep
  // its contacts must not carry them over the disabling.
  box.GetComponent<BoxCollider2D>()->SetEnabled(false);
  box.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(5);

  EXPECT_EQ(log.entries.size(), 2u) << "switching a collider off ends its contacts";
}

}  // namespace
}  // namespace engine
