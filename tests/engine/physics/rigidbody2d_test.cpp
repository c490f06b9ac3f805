/*
 * Runs Rigidbody2D through the physics world and checks the traffic in both directions: transform
 * writes, forces and setters go into Box2D before a step, and poses come back to the transform
 * after it. The first tests cover single features such as mass, centre of mass, body types and the
 * way colliders find their body. Three later groups deal with bodies at rest or asleep, where
 * pushes and write-backs may be skipped: outside moves must still arrive, stirred bodies must
 * still show on their objects, and still kinematic bodies must still be met.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::PhysicsTest;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderDefaultGravityAndWritesItsPoseBack) {
  EXPECT_EQ(physics.gravity(), Vec2(0.0f, -9.81f));
  Object& box = DynamicBox("Box", {1, 10});
  // DynamicBox takes a place in the plane only, so depth is given here to see it survive the
  // write-back.
  box.transform().SetPosition({1, 10, 3});
  Steps(50);  // one second
  const Vec3 at = box.transform().position();
  // Box2D updates velocity before position, so 50 steps fall 9.81 * 0.0004 * 1275 = 5.0 units
  // against the exact 4.905; the tolerance allows for that.
  EXPECT_NEAR(at.y, 10.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_FLOAT_EQ(at.x, 1.0f);
  EXPECT_FLOAT_EQ(at.z, 3.0f) << "depth is the renderer's, not physics'";
  EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.05f);
}

TEST_F(RigidbodyTest, MovedTransformTeleportsTheBodyAndKeepsItsVelocity) {
  Object& box = DynamicBox("Box", {0, 0});
  auto& body = *box.GetComponent<Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetVelocity({1, 0});
  Steps(1);
  // Taken at the next step as a teleport, after which that step still moves the body by its old
  // velocity: 20 + 1 * 0.02 = 20.02.
  box.transform().SetPosition({20, 5, 0});
  box.transform().SetRotation(RotationZ(90.0f));
  Steps(1);
  EXPECT_NEAR(body.position().x, 20.02f, 1e-3f);
  EXPECT_NEAR(body.position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(body.rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(box.transform().position().x, 20.02f, 1e-3f);
}

TEST_F(RigidbodyTest, MassIsTheBodysWholeMassWhateverItsSize) {
  Object& small = DynamicBox("Small", {0, 0}, {0.5f, 0.5f});
  Object& large = DynamicBox("Large", {10, 0}, {4, 4});
  for (Object* box : {&small, &large}) {
    auto& body = *box->GetComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    // The boxes' areas are 0.25 and 16, so a mass derived from density would differ 64 times. With
    // 2 set for both, a = 10 / 2 = 5 and the velocity after one step is 5 * 0.02 = 0.1.
    body.SetMass(2.0f);
    body.AddForce({10, 0});  // continuous force for one step: a = F / m
  }
  Steps(1);
  EXPECT_NEAR(small.GetComponent<Rigidbody2D>()->velocity().x, 5.0f * Time::kFixedDeltaTime, 1e-4f);
  EXPECT_NEAR(large.GetComponent<Rigidbody2D>()->velocity().x, 5.0f * Time::kFixedDeltaTime, 1e-4f);
}

TEST_F(RigidbodyTest, ForceAtAPointAndTorqueTurnTheBodyUnlessRotationIsFrozen) {
  Object& free = DynamicBox("Free", {0, 0});
  Object& frozen = DynamicBox("Frozen", {10, 0});
  frozen.GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
  for (Object* box : {&free, &frozen}) {
    auto& body = *box->GetComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.AddTorque(1.0f);
    // Pushing up half a unit right of the centre adds a torque of 0.5, the same way round as
    // AddTorque, so the two cannot cancel.
    body.AddForceAtPosition({0, 1}, body.position() + Vec2(0.5f, 0));
  }
  Steps(1);
  EXPECT_GT(free.GetComponent<Rigidbody2D>()->angularVelocity(), 1.0f) << "counter-clockwise, in degrees";
  EXPECT_EQ(frozen.GetComponent<Rigidbody2D>()->angularVelocity(), 0.0f);
  EXPECT_GT(frozen.GetComponent<Rigidbody2D>()->velocity().y, 0.0f) << "the push still moves it";
}

TEST_F(RigidbodyTest, CenterOfMassIsTheCentroidUntilSet) {
  Object& box = DynamicBox("Box", {0, 0});
  box.GetComponent<BoxCollider2D>()->SetOffset({1, 0});
  auto& body = *box.GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body.centerOfMass().x, 1.0f, 1e-5f);
  body.SetCenterOfMass({2, -2.5f});
  EXPECT_NEAR(body.centerOfMass().x, 2.0f, 1e-5f);
  EXPECT_NEAR(body.centerOfMass().y, -2.5f, 1e-5f);
  box.AddComponent<CircleCollider2D>();  // more shapes keep the chosen centre
  EXPECT_NEAR(body.centerOfMass().x, 2.0f, 1e-5f);
  body.ResetCenterOfMass();
  // With the choice dropped, the circle at the origin pulls the centroid from 1 towards 0.
  EXPECT_LT(body.centerOfMass().x, 1.0f);
}

TEST_F(RigidbodyTest, ABodyWithAChosenCentreSurvivesLosingItsLastCollider) {
  Object& box = DynamicBox("Box", {0, 0});
  auto& body = *box.GetComponent<Rigidbody2D>();
  body.SetCenterOfMass({2, -2.5f});
  box.GetComponent<BoxCollider2D>()->SetEnabled(false);  // Box2D used to abort here
  // Steps without a collider, when no shape gives the body a centroid, and then with one again:
  // the chosen centre has to outlast both.
  Steps(3);
  box.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(3);
  EXPECT_NEAR(body.centerOfMass().x, 2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicMovePositionArrivesInOneStepAndPushesDynamicBodies) {
  Object& pusher = DynamicBox("Pusher", {0, 0});
  auto& body = *pusher.GetComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  Object& box = DynamicBox("Box", {2, 0});
  box.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  for (int i = 1; i <= 20; ++i) {
    // Arriving in one step takes 0.1 / 0.02 = 5 units per second. The check after the loop makes
    // sure that this speed is gone once the move is done.
    body.MovePosition({0.1f * static_cast<float>(i), 0});
    Steps(1);
    EXPECT_NEAR(body.position().x, 0.1f * static_cast<float>(i), 1e-4f);
  }
  EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 1e-5f) << "the move's velocity does not linger";
  EXPECT_GT(box.transform().position().x, 2.0f) << "the box was pushed along";
}

TEST_F(RigidbodyTest, ABodyMadeStaticStaysAndMadeDynamicAgainFallsOn) {
  Object& box = DynamicBox("Box", {0, 5});
  auto& body = *box.GetComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Static);
  Steps(10);
  EXPECT_EQ(box.transform().position().y, 5.0f);
  body.SetBodyType(RigidbodyType2D::Dynamic);
  Steps(10);
  const float fallen = box.transform().position().y;
  EXPECT_LT(fallen, 4.9f);
  body.SetBodyType(RigidbodyType2D::Static);
  Steps(10);
  EXPECT_EQ(box.transform().position().y, fallen);
}

TEST_F(RigidbodyTest, NotSimulatedOrDeactivatedBodiesNeitherMoveNorCollide) {
  Ground({0, -0.5f}, {20, 1});
  Object& ghost = DynamicBox("Ghost", {-3, 2});
  Object& hidden = DynamicBox("Hidden", {3, 2});
  ghost.GetComponent<Rigidbody2D>()->SetSimulated(false);
  hidden.SetActive(false);
  auto& log = ghost.AddComponent<ContactLog>();
  // Thirty steps would drop a simulated body from 2 to the ground, so an unchanged height shows
  // that neither body took part.
  Steps(30);
  EXPECT_FLOAT_EQ(ghost.transform().position().y, 2.0f);
  EXPECT_FLOAT_EQ(hidden.transform().position().y, 2.0f);
  ghost.GetComponent<Rigidbody2D>()->SetSimulated(true);
  hidden.SetActive(true);
  Steps(60);
  EXPECT_GT(ghost.transform().position().y, 0.0f);
  EXPECT_LT(ghost.transform().position().y, 1.0f);
  EXPECT_LT(hidden.transform().position().y, 1.0f);
  // The single entry is the ghost's landing; nothing was reported while it was not simulated.
  EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(RigidbodyTest, CollidersJoinTheNearestBodyWhateverTheOrderTheyArrive) {
  Object& car = scene->CreateObject("Car");
  // The three components go in within one Build call, with the colliders placed before the body
  // they must end up on, one of them on a child.
  scene->Build([&](Scene&) {
    car.AddComponent<BoxCollider2D>();  // before the body on the same object
    car.CreateChild("Roof").AddComponent<CircleCollider2D>().SetOffset({0, 1});
    car.AddComponent<Rigidbody2D>();
  });
  Object& later = Make("Later", {5, 0});
  later.AddComponent<BoxCollider2D>();
  // This step runs with the collider still bodiless, so adding the body afterwards has to move an
  // existing collider over.
  Steps(1);
  later.AddComponent<Rigidbody2D>();  // a static collider becomes a moving one

  for (Collider2D* collider : car.GetComponentsInChildren<Collider2D>()) {
    EXPECT_EQ(collider->attachedRigidbody(), car.GetComponent<Rigidbody2D>());
  }
  EXPECT_EQ(later.GetComponent<Collider2D>()->attachedRigidbody(), later.GetComponent<Rigidbody2D>());
  // Half a second falls about 1.27 units. The roof's own transform starts at 0, as only its
  // collider is offset.
  Steps(25);
  EXPECT_LT(car.FindChild("Roof")->transform().position().y, -0.5f) << "the child collider falls with its body";
  EXPECT_LT(later.transform().position().y, -0.5f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
  Object& box = DynamicBox("Box", {0, 0});
  Destroy(*box.GetComponent<Rigidbody2D>());
  Steps(1);
  ASSERT_EQ(box.GetComponent<Rigidbody2D>(), nullptr);
  auto& collider = *box.GetComponent<BoxCollider2D>();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  EXPECT_EQ(collider.shapeCount(), 1);
  box.transform().SetPosition({4, 0, 0});  // a static collider follows its object
  Steps(1);
  EXPECT_TRUE(collider.OverlapPoint({4, 0}));
  EXPECT_FALSE(collider.OverlapPoint({0, 0}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// Bodies are pushed to Box2D only when something wrote their placement: each way of writing it
/// must reach Box2D at the next step, the collider on a child object included.
struct BodyMoveCase {
  std::string name;
  /// Puts the body (on `body`, a child of `holder`) and the collider on `part` over (1.5, 0), a short way: a kinematic move covers at most two units a step.
  std::function<void(Object& holder, Object& body, Object& part)> move;
  friend void PrintTo(const BodyMoveCase& c, std::ostream* out) { *out << c.name; }
};

class BodyMoveTest : public PhysicsTest, public ::testing::WithParamInterface<BodyMoveCase> {};

TEST_P(BodyMoveTest, AKinematicBodyAtRestFollowsWhateverMovesItAtTheNextStep) {
  Object& holder = Make("Holder", {0, 0});
  // Three nested objects separate the ways to move a collider: the parent, the body itself, and a
  // part whose place on the body changes while the body stays.
  Object& body = holder.CreateChild("Body");
  body.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  Object& part = body.CreateChild("Part");
  const auto& collider = part.AddComponent<BoxCollider2D>();
  Steps(30);  // long enough for the body to fall asleep
  ASSERT_TRUE(collider.OverlapPoint({0, 0}));
  GetParam().move(holder, body, part);
  Steps(1);
  EXPECT_TRUE(collider.OverlapPoint({1.5f, 0}));
  EXPECT_FALSE(collider.OverlapPoint({0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BodyMoveTest,
    ::testing::Values(
        BodyMoveCase{"own_position", [](Object&, Object& b, Object&) { b.transform().SetPosition({1.5f, 0, 0}); }},
        BodyMoveCase{"parent_position", [](Object& h, Object&, Object&) { h.transform().SetLocalPosition({1.5f, 0, 0}); }},
        BodyMoveCase{"kinematic_move", [](Object&, Object& b, Object&) { b.GetComponent<Rigidbody2D>()->MovePosition({1.5f, 0}); }},
        BodyMoveCase{"part_moved_on_its_body", [](Object&, Object&, Object& p) { p.transform().SetLocalPosition({1.5f, 0, 0}); }},
        BodyMoveCase{"moved_while_hidden_then_shown",
                     [](Object& h, Object& b, Object&) {
                       // The parent moves while the body is inactive, so the new place has to be
                       // picked up on activation.
                       b.SetActive(false);
                       h.transform().SetPosition({1.5f, 0, 0});
                       b.SetActive(true);
                     }},
        BodyMoveCase{"moved_while_not_simulated_then_simulated",
                     [](Object&, Object& b, Object&) {
                       auto& rigidbody = *b.GetComponent<Rigidbody2D>();
                       rigidbody.SetSimulated(false);
                       b.transform().SetPosition({1.5f, 0, 0});
                       rigidbody.SetSimulated(true);
                     }}),
    [](const auto& info) { return info.param.name; });

// Uses the fixture without a parameter, so GetParam must not be called here. Unlike the table's
// case, ten steps pass while the body is switched off, so the pending move has to outlive them.
TEST_F(BodyMoveTest, ABodyMovedWhileNotSimulatedArrivesWhenSimulatedAgainLater) {
  Object& box = Make("Box", {0, 0});
  auto& body = box.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  const auto& collider = box.AddComponent<BoxCollider2D>();
  Steps(2);
  body.SetSimulated(false);
  box.transform().SetPosition({1.5f, 0, 0});
  Steps(10);
  body.SetSimulated(true);
  Steps(1);
  EXPECT_TRUE(collider.OverlapPoint({1.5f, 0}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// A body Box2D leaves where it is is not written back again, so whatever stirs a resting body
/// must still reach its object at the next step, and a write its body does not take is undone.
struct RestingBodyCase {
  std::string name;
  std::function<void(PhysicsTest& world, Object& box)> stir;
  bool moves = true;  ///< the body leaves (2, 0)
  friend void PrintTo(const RestingBodyCase& c, std::ostream* out) { *out << c.name; }
};

class RestingBodyTest : public PhysicsTest, public ::testing::WithParamInterface<RestingBodyCase> {
 public:
  // Public so that the lambdas in the table, which are not members, can create boxes.
  Object& Box(Vec2 at) { return DynamicBox("Box", at); }
};

TEST_P(RestingBodyTest, ItsObjectShowsWhereTheBodyIsAfterTheNextStep) {
  Object& box = Box({2, 0});
  auto& body = *box.GetComponent<Rigidbody2D>();
  body.SetGravityScale(0.0f);
  Steps(3);  // awake, at rest: nothing to write back
  GetParam().stir(*this, box);
  Steps(2);
  const Vec3 shown = box.transform().position();
  // Compared exactly: the object has to show the body's own position, so a skipped write-back or a
  // leftover nudge counts as a difference.
  EXPECT_EQ(shown.x, body.position().x);
  EXPECT_EQ(shown.y, body.position().y);
  // Without the flag a case could pass by doing nothing; for the nudge it demands a return to
  // exactly (2, 0).
  EXPECT_EQ(GetParam().moves, shown.x != 2.0f || shown.y != 0.0f) << shown.x << ", " << shown.y;
}

// The nudge of 1e-6 is large enough to change a float near 2, whose neighbours lie about 2.4e-7
// apart, so the transform really differs until it is restored.
INSTANTIATE_TEST_SUITE_P(
    Stirs, RestingBodyTest,
    ::testing::Values(
        RestingBodyCase{"velocity_set", [](PhysicsTest&, Object& b) { b.GetComponent<Rigidbody2D>()->SetVelocity({1, 0}); }},
        RestingBodyCase{"force_added", [](PhysicsTest&, Object& b) { b.GetComponent<Rigidbody2D>()->AddForce({0, 50}); }},
        RestingBodyCase{"struck_by_another_body",
                        [](PhysicsTest& w, Object&) {
                          // The cast holds because the test passes itself as the world. At speed
                          // 20 the bullet covers 0.4 units a step, so it meets the box within the
                          // two steps that follow.
                          auto& bullet = *static_cast<RestingBodyTest&>(w).Box({0.8f, 0}).GetComponent<Rigidbody2D>();
                          bullet.SetGravityScale(0.0f);
                          bullet.SetVelocity({20, 0});
                        }},
        RestingBodyCase{"object_nudged_less_than_the_body_notices",
                        [](PhysicsTest&, Object& b) { b.transform().SetPosition({2.0f + 1e-6f, 0, 0}); }, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// A kinematic body standing still with nothing near it sleeps between steps; whatever comes
/// to it must still meet it as it would meet an awake one.
using StillKinematicTest = PhysicsTest;

TEST_F(StillKinematicTest, ABoxFallingOntoItLandsAndATriggerFallingThroughIsReported) {
  Object& shelf = Make("Shelf", {0, 0});
  shelf.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  shelf.AddComponent<BoxCollider2D>().SetSize({10, 1});
  auto& log = shelf.AddComponent<ContactLog>();
  Steps(40);  // long past the point where Box2D would have let it fall asleep
  Object& box = DynamicBox("Box", {-2, 3});
  Object& ghost = DynamicBox("Ghost", {2, 3});
  ghost.GetComponent<BoxCollider2D>()->SetTrigger(true);
  // In 1.2 s a free fall covers about 7.2 units, so the ghost ends well below the shelf, while the
  // box needs only 2 to land.
  Steps(60);
  EXPECT_NEAR(box.transform().position().y, 1.0f, 0.05f) << "resting on the shelf";
  EXPECT_LT(ghost.transform().position().y, -1.0f) << "fell through";
  std::vector<std::string> met;
  for (const auto& entry : log.entries) met.push_back(entry.kind + " " + entry.other);
  // The two may be reported in either order, so the names are sorted; the exact list also rules
  // out double reports.
  std::sort(met.begin(), met.end());
  EXPECT_EQ(met, (std::vector<std::string>{"collision Box", "trigger Ghost"}));
  EXPECT_EQ(shelf.transform().position().y, 0.0f);
}

TEST_F(StillKinematicTest, ItsPoseIsWrittenBackWhileBox2DWouldStillStepItAndNotAfter) {
  // Box2D would step a still kinematic body for half a second before it falls asleep, and
  // each of those steps writes its pose back over a write too small for the body to take.
  Object& shelf = Make("Shelf", {1, 0});
  shelf.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  shelf.AddComponent<BoxCollider2D>();
  const Vec3 nudged(1.0f + 1e-6f, 0, 0);
  // Ten steps are 0.2 s, within the half second; by the second nudge the body has stood for 31
  // steps, 0.62 s, and sleeps.
  Steps(10);
  shelf.transform().SetPosition(nudged);
  Steps(1);
  EXPECT_EQ(shelf.transform().position().x, 1.0f) << "written back";
  Steps(20);
  shelf.transform().SetPosition(nudged);
  Steps(1);
  EXPECT_EQ(shelf.transform().position().x, nudged.x) << "asleep: left as written";
}

}  // namespace
}  // namespace engine
