/*
 * Drives whole scenes step by step and counts the begin callbacks that their components record.
 * The tests pin down that a pair of colliders begins once however many pieces it has or however
 * often they are remade, that layers decide what collides, and that a collider gone before
 * delivery gets no call. Box2D makes no contact between two bodies when neither is dynamic, so
 * trigger pairs of kinematic and static bodies rest on separate overlap queries; the later tests
 * check that these see an overlap start and end without repeating a begin.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/log.h"

#include <functional>
#include <optional>
#include <string>

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::BuildBand;
using testing::ContactLog;
using testing::PhysicsTest;

using ContactsTest = PhysicsTest;

// The line is rebuilt after each of its 41 points, 0.15 apart, up to x 6. The zone spans x 4..6,
// so the line enters at about the point with index 27 (x 4.05) and is remade about a dozen times
// while inside. Each remaking must keep the existing pair instead of beginning a new one.
TEST_F(ContactsTest, KinematicLineGrowingIntoStaticTriggerBeginsOnce) {
  Object& zone = Ground({5, 0}, {2, 2}, "Zone");
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  Object& line = Make("Line", {0, 0});
  line.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& collider = line.AddComponent<PolygonCollider2D>();
  auto& lineLog = line.AddComponent<ContactLog>();

  std::vector<Vec2> stroke;
  for (int i = 0; i <= 40; ++i) stroke.push_back({0.15f * static_cast<float>(i), 0.0f});
  BuildBand(stroke, 0.1f, [&](const std::vector<Vec2>& outline) {
    // The first outline has just two points, one for each side of a single stroke point, so the
    // collider must accept a path that encloses no area.
    collider.SetPath(outline);
    Steps(1);
  });
  Steps(5);

  ASSERT_EQ(zoneLog.entries.size(), 1u);
  EXPECT_EQ(zoneLog.entries[0].kind, "trigger");
  EXPECT_EQ(zoneLog.entries[0].other, "Line");
  ASSERT_EQ(lineLog.entries.size(), 1u);
  EXPECT_EQ(lineLog.entries[0].other, "Zone");
}

TEST_F(ContactsTest, TriggerReachesTheColliderObjectAndItsBodyObject) {
  Object& flag = Ground({0, 0}, {4, 1}, "Flag");
  flag.GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto& flagLog = flag.AddComponent<ContactLog>();
  Object& car = Make("Car", {0, 3});
  car.AddComponent<Rigidbody2D>();
  auto& carLog = car.AddComponent<ContactLog>();
  // The car has no collider of its own. The child's collider belongs to the car's body, which is
  // why both objects hear the flag, while the flag gets a single entry for the pair.
  Object& sensor = car.CreateChild("Sensor");
  sensor.AddComponent<BoxCollider2D>();
  auto& sensorLog = sensor.AddComponent<ContactLog>();

  Steps(60);

  ASSERT_EQ(carLog.entries.size(), 1u);
  EXPECT_EQ(carLog.entries[0].other, "Flag");
  ASSERT_EQ(sensorLog.entries.size(), 1u);
  EXPECT_EQ(sensorLog.entries[0].other, "Flag");
  ASSERT_EQ(flagLog.entries.size(), 1u);
  EXPECT_EQ(flagLog.entries[0].other, "Sensor") << "the other side is named by its collider's object";
}

TEST_F(ContactsTest, CollisionIsReportedOncePerColliderPairToBothSides) {
  Object& ground = Ground({0, -0.5f}, {20, 1});
  auto& groundLog = ground.AddComponent<ContactLog>();
  Object& line = Make("Line", {0, 2});
  line.AddComponent<Rigidbody2D>();
  auto& collider = line.AddComponent<PolygonCollider2D>();
  auto& lineLog = line.AddComponent<ContactLog>();
  std::vector<Vec2> stroke;
  // 31 points from x -3 to 3 make a flat band that comes down along its whole length, so many
  // pieces can touch the ground together.
  for (int i = 0; i <= 30; ++i) stroke.push_back({-3.0f + 0.2f * static_cast<float>(i), 0.0f});
  collider.SetPath(BuildBand(stroke, 0.1f));
  ASSERT_GT(collider.shapeCount(), 1) << "many pieces touch the ground, one pair of colliders";

  Steps(100);

  ASSERT_EQ(lineLog.entries.size(), 1u);
  // A report is told from the receiver's side: gameObject, collider and rigidbody name the other
  // party, while otherCollider and otherRigidbody are the receiver's own.
  const Collision2D& hit = lineLog.entries[0].collision;
  EXPECT_EQ(hit.gameObject, &ground);
  EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider2D>());
  EXPECT_EQ(hit.otherCollider, &collider);
  EXPECT_EQ(hit.rigidbody, nullptr) << "the ground is static";
  EXPECT_EQ(hit.otherRigidbody, line.GetComponent<Rigidbody2D>());
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "the normal points from the ground into the line";
  // Relative velocity is the other side's minus the receiver's: 0 minus the line's negative y is
  // positive here, and the ground's report below has the opposite sign.
  EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "the ground rises towards the falling line";

  ASSERT_EQ(groundLog.entries.size(), 1u);
  const Collision2D& seen = groundLog.entries[0].collision;
  EXPECT_EQ(seen.gameObject, &line);
  EXPECT_NEAR(seen.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_LT(seen.relativeVelocity.y, -1.0f);
}

/// Counts the collisions its box hears; on the first, makes the other box's collider go away.
class SpoilOther final : public Component {
 public:
  std::function<void(Object& other)> spoil;
  Object* other = nullptr;
  int* heard = nullptr;  ///< shared by both boxes: one of them may be gone when it is read
  void OnCollisionEnter2D(const Collision2D&) override {
    ++*heard;
    if (other && spoil) spoil(*other);
    // Cleared after the first hit, so a later collision neither spoils twice nor touches an object
    // that may be gone.
    other = nullptr;
  }
};

struct SpoilCase {
  std::string name;
  std::function<void(Object&)> spoil;
  friend void PrintTo(const SpoilCase& c, std::ostream* out) { *out << c.name; }
};

class QueuedContactTest : public PhysicsTest, public ::testing::WithParamInterface<SpoilCase> {};

// Each box is wired to spoil the other because the order of delivery is not assumed: whichever
// hears first removes its partner. One queued pair then reaches its box and the ground, the other
// reaches neither, hence a single count and a single ground entry.
TEST_P(QueuedContactTest, ColliderGoneBeforeDeliveryGetsNoCall) {
  Object& ground = Ground({0, -0.5f}, {20, 1});
  auto& groundLog = ground.AddComponent<ContactLog>();
  Object& a = DynamicBox("A", {-2, 2});
  Object& b = DynamicBox("B", {2, 2});
  int heard = 0;
  auto& spoilA = a.AddComponent<SpoilOther>();
  auto& spoilB = b.AddComponent<SpoilOther>();
  spoilA.other = &b, spoilA.spoil = GetParam().spoil, spoilA.heard = &heard;
  spoilB.other = &a, spoilB.spoil = GetParam().spoil, spoilB.heard = &heard;

  Steps(100);  // both land in the same step: both begins are queued together

  EXPECT_EQ(heard, 1) << "the spoiled box hears nothing";
  EXPECT_EQ(groundLog.entries.size(), 1u) << "nor does the ground about it";
}

// Destroying or disabling only the collider leaves the other box's object and its SpoilOther
// alive, so the count would reach 2 if delivery checked the object alone.
INSTANTIATE_TEST_SUITE_P(
    Ways, QueuedContactTest,
    ::testing::Values(SpoilCase{"object_destroyed", [](Object& o) { Destroy(o); }},
                      SpoilCase{"collider_destroyed", [](Object& o) { Destroy(*o.GetComponent<BoxCollider2D>()); }},
                      SpoilCase{"collider_disabled", [](Object& o) { o.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
                      SpoilCase{"object_deactivated", [](Object& o) { o.SetActive(false); }}),
    [](const auto& info) { return info.param.name; });

struct LayerCase {
  std::string name;
  int boxLayer;
  // Pairs given to the matrix before the ground and the box exist; the ground keeps its default
  // layer, which the cases treat as 0.
  std::vector<std::pair<int, int>> ignored;
  bool collides;
  friend void PrintTo(const LayerCase& c, std::ostream* out) { *out << c.name; }
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

// A landed box rests with its centre near 0.5, half its height above the ground's top at 0. One
// that falls through is below 0 after the 60 steps, so the position confirms what the log says.
TEST_P(LayerMatrixTest, DecidesWhetherABoxLandsOnTheGround) {
  for (auto [a, b] : GetParam().ignored) physics.IgnoreLayerCollision(a, b);
  Ground({0, -0.5f}, {20, 1});
  Object& box = DynamicBox("Box", {0, 1});
  box.SetLayer(GetParam().boxLayer);
  auto& log = box.AddComponent<ContactLog>();

  Steps(60);

  EXPECT_EQ(!log.entries.empty(), GetParam().collides);
  EXPECT_EQ(box.transform().position().y > 0.0f, GetParam().collides);
}

// A pair works in either order, ignoring (10, 0) leaves layer 11 alone, and (0, 0) makes a layer
// ignore itself.
INSTANTIATE_TEST_SUITE_P(Matrix, LayerMatrixTest,
                         ::testing::Values(LayerCase{"default_all_collide", 10, {}, true},
                                           LayerCase{"ignored_pair", 10, {{10, 0}}, false},
                                           LayerCase{"ignored_pair_named_other_way", 10, {{0, 10}}, false},
                                           LayerCase{"other_pair_ignored", 11, {{10, 0}}, true},
                                           LayerCase{"own_layer_ignored", 0, {{0, 0}}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LayerMatrixTest, ChangingTheObjectsLayerOrTheMatrixAppliesAtTheNextStep) {
  Ground({0, -0.5f}, {20, 1});
  Object& box = DynamicBox("Box", {0, 0.6f});
  Steps(20);
  ASSERT_GT(box.transform().position().y, 0.0f) << "resting on the ground";

  // The box is still on layer 0, so this rule alone does not touch it. The change to layer 10 must
  // then drop a contact that already exists, not merely filter new ones.
  physics.IgnoreLayerCollision(10, 0);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, 10));
  box.SetLayer(10);  // as the break-apart does to its pieces
  Steps(30);
  EXPECT_LT(box.transform().position().y, -1.0f) << "now it falls through";
}

TEST_F(LayerMatrixTest, ChangingTheStaticGroundsLayerAppliesAtTheNextStep) {
  Object& ground = Ground({0, -0.5f}, {20, 1});
  Object& box = DynamicBox("Box", {0, 0.6f});
  // Has no effect while both objects share layer 0. Later the ground's own layer change has to
  // release the resting box, although the ground itself never moves.
  physics.IgnoreLayerCollision(10, 0);
  Steps(20);
  ASSERT_GT(box.transform().position().y, 0.0f) << "resting on the ground";
  ground.SetLayer(10);
  Steps(30);
  EXPECT_LT(box.transform().position().y, -1.0f) << "now it falls through";
}

TEST(PhysicsWorld, RejectsLayersOutsideTheMatrixWithAnError) {
  PhysicsWorld world;
  LogCapture log;
  // 16 is one past the last layer. One bad index is enough for the error, and the entry of layer 3
  // with itself must stay unset.
  world.IgnoreLayerCollision(3, 16);
  EXPECT_TRUE(log.Contains("layers must be 0..15, got 3 and 16"));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 3));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct PairCase {
  std::string name;
  std::optional<RigidbodyType2D> mover;  ///< nullopt: a collider without a body, moved by its transform
  bool moverIsTrigger;
  std::optional<RigidbodyType2D> zone;
  bool zoneIsTrigger;
  // Begin callbacks expected on the zone over the mover's whole pass.
  std::size_t begins;
  friend void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }
};

class TriggerPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairTest, BeginsOnceForEveryPairWithATriggerWhateverTheBodyTypes) {
  const PairCase& c = GetParam();
  // The return type has to be spelled out: a deduced one would be an Object by value, not a
  // reference to the one in the scene.
  const auto place = [&](const std::string& name, Vec2 at, std::optional<RigidbodyType2D> type, bool trigger) -> Object& {
    Object& object = Make(name, at);
    if (type) {
      auto& body = object.AddComponent<Rigidbody2D>();
      body.SetBodyType(*type);
      // Without gravity a dynamic mover stays on the zone's line y = 0 instead of falling past it.
      body.SetGravityScale(0.0f);
    }
    object.AddComponent<BoxCollider2D>().SetTrigger(trigger);
    return object;
  };
  Object& zone = place("Zone", {4, 0}, c.zone, c.zoneIsTrigger);
  Object& mover = place("Mover", {0, 0}, c.mover, c.moverIsTrigger);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  // 40 moves of 0.2 take the mover from 0 to 8, right across the zone at 4, so entering, staying
  // and leaving together must give no more than one begin.
  for (int i = 1; i <= 40; ++i) {
    // A mover with no body, or with a static one, is placed through its transform; the others are
    // moved through the body, so that the simulation carries them.
    if (auto* body = mover.GetComponent<Rigidbody2D>(); body && body->bodyType() != RigidbodyType2D::Static) {
      body->MovePosition({0.2f * static_cast<float>(i), 0});
    } else {
      mover.transform().SetPosition({0.2f * static_cast<float>(i), 0, 0});
    }
    Steps(1);
  }
  EXPECT_EQ(zoneLog.entries.size(), c.begins);
  for (const auto& entry : zoneLog.entries) EXPECT_EQ(entry.kind, "trigger");
}

// The dynamic case is the one Box2D pairs by itself; the other begins have to come from the
// overlap queries. Without a trigger a kinematic and a static solid stay silent, and two colliders
// without bodies never begin, even though one is a trigger.
INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerPairTest,
    ::testing::Values(
        PairCase{"kinematic_into_static_trigger", RigidbodyType2D::Kinematic, false, std::nullopt, true, 1},
        PairCase{"kinematic_trigger_over_static_solid", RigidbodyType2D::Kinematic, true, std::nullopt, false, 1},
        PairCase{"kinematic_into_kinematic_trigger", RigidbodyType2D::Kinematic, false, RigidbodyType2D::Kinematic, true, 1},
        PairCase{"dynamic_into_static_trigger", RigidbodyType2D::Dynamic, false, std::nullopt, true, 1},
        PairCase{"kinematic_solids_pass_silently", RigidbodyType2D::Kinematic, false, std::nullopt, false, 0},
        PairCase{"static_scenery_never_begins", std::nullopt, false, std::nullopt, true, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriggerPairTest, LineMadeDynamicInsideAZoneDoesNotBeginAgain) {
  Object& zone = Ground({0, 0}, {4, 4}, "Zone");
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  Object& line = DynamicBox("Line", {0, 0});
  // While the line is kinematic, its pair with the static zone comes from an overlap query; once
  // it is dynamic, Box2D makes its own contact for the same two colliders. Both sources must count
  // as one pair, so the switch adds no begin.
  line.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  Steps(2);
  line.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
  Steps(5);
  EXPECT_EQ(zoneLog.entries.size(), 1u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// A trigger pair between bodies Box2D does not pair up can start (or stop) overlapping without
/// any piece being made: the overlap queries must still see it, and must not begin a pair again
/// while nothing happens.
struct QuietPairCase {
  std::string name;
  bool startsInside;  ///< the mover is placed over the zone
  bool zoneHasBody;   ///< the zone is on a static rigid body rather than a body of its own
  /// Runs once after the scene has settled; `mover` is kinematic, `zone` a static trigger.
  std::function<void(Object& mover, Object& zone)> act;
  std::size_t begins;
  friend void PrintTo(const QuietPairCase& c, std::ostream* out) { *out << c.name; }
};

class QuietPairTest : public PhysicsTest, public ::testing::WithParamInterface<QuietPairCase> {};

TEST_P(QuietPairTest, BeginsWhenTheOverlapStartsAndOnlyThen) {
  const QuietPairCase& c = GetParam();
  Object& zone = Make("Zone", {4, 0});
  if (c.zoneHasBody) zone.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
  zone.AddComponent<BoxCollider2D>().SetTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  Object& mover = Make("Mover", {c.startsInside ? 4.0f : 0.0f, 0});
  mover.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  mover.AddComponent<BoxCollider2D>();
  Steps(40);  // everything has fallen asleep
  // A mover placed inside may begin its pair while the scene settles, so only entries added after
  // the action count. The log only grows, which keeps the unsigned subtraction from wrapping.
  const std::size_t before = zoneLog.entries.size();
  c.act(mover, zone);
  Steps(100);
  EXPECT_EQ(zoneLog.entries.size() - before, c.begins);
}

// The steps are 0.02 s long, as 25 of them at speed 10 cover five units in a later test, so 100
// steps last 2 s. Speed 2 takes the mover from 0 to 4, where it ends over the zone; speed 4 takes
// it to 8, past the far side. Either way the pair begins once.
INSTANTIATE_TEST_SUITE_P(
    Ways, QuietPairTest,
    ::testing::Values(
        QuietPairCase{"left_alone_inside", true, false, [](Object&, Object&) {}, 0},
        QuietPairCase{"glides_in_on_its_velocity", false, false,
                      [](Object& m, Object&) { m.GetComponent<Rigidbody2D>()->SetVelocity({2, 0}); }, 1},
        QuietPairCase{"glides_right_through", false, false,
                      [](Object& m, Object&) { m.GetComponent<Rigidbody2D>()->SetVelocity({4, 0}); }, 1},
        QuietPairCase{"zone_placed_over_it", false, false, [](Object&, Object& z) { z.transform().SetPosition({0, 0, 0}); }, 1},
        QuietPairCase{"zone_on_a_static_body_placed_over_it", false, true,
                      [](Object&, Object& z) { z.transform().SetPosition({0, 0, 0}); }, 1},
        QuietPairCase{"zone_on_a_static_body_placed_elsewhere", true, true,
                      [](Object&, Object& z) { z.transform().SetPosition({8, 0, 0}); }, 0},
        QuietPairCase{"switched_on_inside", true, false,
                      [](Object& m, Object&) {
                        // Switching off and on with no step in between does not count as leaving,
                        // so an overlap present before and after must not begin again.
                        auto& body = *m.GetComponent<Rigidbody2D>();
                        body.SetSimulated(false);
                        body.SetSimulated(true);
                      },
                      0},
        QuietPairCase{"made_a_trigger_over_it", true, false,
                      [](Object&, Object& z) {
                        // The flag is back in place before a step runs, so the pair that has
                        // already begun is kept.
                        auto& trigger = *z.GetComponent<BoxCollider2D>();
                        trigger.SetTrigger(false);
                        trigger.SetTrigger(true);
                      },
                      0}),
    [](const auto& info) { return info.param.name; });

// The resting pair sits at x -10, while the mover goes from 7 to 13 in 2 s, across the zone at 10.
// Looking around the moving body must not drop the pair at rest. If it did, the search set off by
// the new box would begin that pair again and the resting zone would hold two entries.
TEST_F(QuietPairTest, ATriggerAwayFromAMovingBodyKeepsItsPairWithOneAtRest) {
  const auto zoneAt = [&](const std::string& name, Vec2 at) -> ContactLog& {
    Object& zone = Ground(at, {1, 1}, name);
    zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
    return zone.AddComponent<ContactLog>();
  };
  const auto kinematicAt = [&](const std::string& name, Vec2 at) -> Rigidbody2D& {
    Object& box = Make(name, at);
    auto& body = box.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    box.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    return body;
  };
  ContactLog& restingZone = zoneAt("RestingZone", {-10, 0});
  ContactLog& passedZone = zoneAt("PassedZone", {10, 0});
  kinematicAt("Resting", {-10, 0});
  Rigidbody2D& mover = kinematicAt("Mover", {7, 0});
  Steps(5);
  mover.SetVelocity({3, 0});  // through the far zone and on
  Steps(100);
  Ground({0, 20}, {1, 1}, "Later");  // a new piece: every trigger is looked around again
  Steps(2);
  EXPECT_EQ(restingZone.entries.size(), 1u) << "the pair at rest neither ended nor began again";
  EXPECT_EQ(passedZone.entries.size(), 1u);
}

TEST_F(QuietPairTest, AZonePlacedOverABodyMadeKinematicSinceTheLastLookBegins) {
  Object& zone = Make("Zone", {4, 0});
  zone.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
  zone.AddComponent<BoxCollider2D>().SetTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  // Kinematic from the start but never near the zone, so the scene has a kinematic body before the
  // other one turns into one. The name checked at the end tells the two apart.
  Object& far = Make("Far", {-10, 0});
  far.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  far.AddComponent<BoxCollider2D>();
  Object& later = Make("Later", {0, 0});
  auto& laterBody = later.AddComponent<Rigidbody2D>();
  laterBody.SetBodyType(RigidbodyType2D::Static);
  later.AddComponent<BoxCollider2D>();
  Steps(40);
  // Two static bodies never begin a pair, so this body can partner the zone only from here on. The
  // change happens while the zone is still at x 4 and overlaps nothing. The new type must
  // nevertheless be known when the zone is put on top of the body, or the zone finds no partner
  // there.
  laterBody.SetBodyType(RigidbodyType2D::Kinematic);
  Steps(5);
  zone.transform().SetPosition({0, 0, 0});
  Steps(5);
  ASSERT_EQ(zoneLog.entries.size(), 1u);
  EXPECT_EQ(zoneLog.entries.front().other, "Later");
}

TEST_F(QuietPairTest, APairLeftWhileNothingElseHappensBeginsAgainOnReturning) {
  Object& zone = Ground({4, 0}, {1, 1}, "Zone");
  zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  Object& mover = Make("Mover", {4, 0});
  auto& body = mover.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  mover.AddComponent<BoxCollider2D>();
  Steps(40);
  ASSERT_EQ(zoneLog.entries.size(), 1u);
  // Speed 10 for 25 steps carries the mover from 4 to 9, clear of the unit zone, and the same time
  // at -10 brings it back to 4. Nothing else in the scene changes, so this motion alone must end
  // the pair; if the end were missed, the return would not count as a new begin.
  body.SetVelocity({10, 0});
  Steps(25);  // five units away
  body.SetVelocity({-10, 0});
  Steps(25);  // back over the zone
  // Staying over the zone for 20 more steps must add nothing to the second begin.
  body.SetVelocity({0, 0});
  Steps(20);
  EXPECT_EQ(zoneLog.entries.size(), 2u);
}

}  // namespace
}  // namespace engine
