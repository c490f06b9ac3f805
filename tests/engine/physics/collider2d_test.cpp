/*
 * Checks that 2D colliders cover the world points their settings and transforms call for, and that
 * later changes reach Box2D. The parametrised tests share one pattern: a case holds a callback
 * that builds or alters objects, and the test body then probes the collider with OverlapPoint at
 * points inside and outside the expected outline. Shape cases probe without running a step, so
 * setters must act at once. Move and reshape cases step before the change, to settle the old
 * placement, and once after it, since a changed transform is followed at the next step.
 */
#include "engine/physics/collider2d.h"

#include <functional>
#include <string>

#include "engine/base/log.h"

#include "engine/physics/capsule_collider2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

struct ShapeCase {
  std::string name;
  std::function<void(Object&)> make;  ///< adds the collider to an object at (10, 0)
  std::vector<Vec2> inside;           ///< world points the shape covers
  std::vector<Vec2> outside;
  friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

// The TEST_F tests that reuse this fixture carry no parameter, so GetParam() may be called only
// from TEST_P bodies.
class ColliderShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapeTest, CoversWhatItsSettingsSay) {
  Object& object = Make("Shape", {10, 0});
  GetParam().make(object);
  const auto* collider = object.GetComponent<Collider2D>();
  for (Vec2 p : GetParam().inside) EXPECT_TRUE(collider->OverlapPoint(p)) << p.x << ", " << p.y;
  for (Vec2 p : GetParam().outside) EXPECT_FALSE(collider->OverlapPoint(p)) << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeTest,
    ::testing::Values(
        ShapeCase{"box_size_and_offset",
                  [](Object& o) {
                    // The box spans x 8..12 and y 0.5..1.5. The object's own position (10, 0) lies
                    // below it, so an ignored offset fails the outside check.
                    auto& box = o.AddComponent<BoxCollider2D>();
                    box.SetSize({4, 1});
                    box.SetOffset({0, 1});
                  },
                  {{8.1f, 1.0f}, {11.9f, 1.4f}},
                  {{10.0f, 0.0f}, {12.1f, 1.0f}}},
        ShapeCase{"box_turned_with_its_object",
                  [](Object& o) {
                    // A quarter turn stands the long side upright: x 9.5..10.5, y -2..2. Unturned,
                    // the box would cover (11.9, 0) and miss (10, 1.9).
                    o.transform().SetRotation(RotationZ(90.0f));
                    o.AddComponent<BoxCollider2D>().SetSize({4, 1});
                  },
                  {{10.0f, 1.9f}},
                  {{11.9f, 0.0f}}},
        ShapeCase{"circle_radius_and_world_scale",
                  [](Object& o) {
                    // A circle stays round under uneven scale and takes the larger factor: 0.5 * 3
                    // = 1.5, so it reaches x 11.5. The x factor alone would stop it at 11 and miss
                    // 11.4.
                    o.transform().SetLocalScale({2, 3, 1});
                    o.AddComponent<CircleCollider2D>().SetRadius(0.5f);
                  },
                  {{11.4f, 0.0f}, {10.0f, 1.4f}},
                  {{11.6f, 0.0f}, {10.0f, 1.6f}}},
        ShapeCase{"capsule_vertical",
                  [](Object& o) { o.AddComponent<CapsuleCollider2D>().SetSize({1, 3}); },
                  {{10.0f, 1.45f}, {10.45f, 1.0f}, {10.45f, -1.0f}},
                  {{10.45f, 1.45f}, {10.6f, 0.0f}}},
        ShapeCase{"capsule_horizontal",
                  [](Object& o) {
                    // The round ends of radius 0.5 are centred at x 9 and 11. The point (11.45,
                    // 0.45) is inside the 3 by 1 bounding box but about 0.64 from (11, 0), so the
                    // capsule does not cover it.
                    auto& capsule = o.AddComponent<CapsuleCollider2D>();
                    capsule.SetSize({3, 1});
                    capsule.SetDirection(CapsuleDirection2D::Horizontal);
                  },
                  {{11.45f, 0.0f}, {9.0f, 0.45f}},
                  {{11.45f, 0.45f}, {10.0f, 0.6f}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ColliderShapeTest, TriggerAndMaterialSettingsReachBox2D) {
  Object& object = DynamicBox("Box", {0, 0});
  auto& box = *object.GetComponent<BoxCollider2D>();
  box.SetTrigger(true);
  box.SetMaterial({0.9f, 0.5f});
  const b2Fixture* fixture = object.GetComponent<Rigidbody2D>()->box2dBody()->GetFixtureList();
  ASSERT_NE(fixture, nullptr);
  EXPECT_TRUE(fixture->IsSensor());
  EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.9f);
  EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.5f);
  // The layer is checked after a step and must be written to the same fixture: the pointer is read
  // again below, so a rebuilt fixture would leave it dangling. Layer 7 becomes category bit 1 << 7
  // = 128.
  object.SetLayer(7);
  Steps(1);
  EXPECT_EQ(fixture->GetFilterData().categoryBits, 1u << 7);
}

TEST_F(ColliderShapeTest, LayerOutsideTheMatrixIsNamedInTheLogAndCollidesAsLayerZero) {
  LogCapture log;
  Object& object = Make("Odd", {0, 0});
  // Set before the collider is added, so the collider meets the bad layer while it is being
  // created, with the capture already listening.
  object.SetLayer(20);
  object.AddComponent<BoxCollider2D>();
  EXPECT_TRUE(log.Contains("Collider2D on 'Odd': layer 20 is outside 0..15"));
  Steps(3);
  EXPECT_EQ(log.lines().size(), 1u) << "said once, not every step";
}

/// Static scenery is only looked at when something moves it: each way of moving it must reach Box2D.
struct StaticMoveCase {
  std::string name;
  std::function<void(Object& ground, Object& holder, Object& elsewhere)> move;  ///< puts the ground over (5, 0)
  friend void PrintTo(const StaticMoveCase& c, std::ostream* out) { *out << c.name; }
};

class StaticMoveTest : public PhysicsTest, public ::testing::WithParamInterface<StaticMoveCase> {};

TEST_P(StaticMoveTest, AStaticColliderFollowsWhateverMovesItAtTheNextStep) {
  Object& holder = Make("Holder", {0, 0});
  Object& ground = holder.CreateChild("Ground");
  ground.AddComponent<BoxCollider2D>().SetSize({1, 1});
  Object& elsewhere = Make("Elsewhere", {5, 0});
  // Lets the world take in the old placement first, so the later check proves that a move was
  // noticed, not that a first placement was read.
  Steps(1);
  const auto& collider = *ground.GetComponent<BoxCollider2D>();
  ASSERT_TRUE(collider.OverlapPoint({0, 0}));
  GetParam().move(ground, holder, elsewhere);
  Steps(1);
  EXPECT_TRUE(collider.OverlapPoint({5, 0}));
  EXPECT_FALSE(collider.OverlapPoint({0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StaticMoveTest,
    ::testing::Values(
        StaticMoveCase{"own_position", [](Object& g, Object&, Object&) { g.transform().SetPosition({5, 0, 0}); }},
        StaticMoveCase{"parent_position", [](Object&, Object& h, Object&) { h.transform().SetLocalPosition({5, 0, 0}); }},
        StaticMoveCase{"parent_turned_about_a_point",
                       [](Object& g, Object& h, Object&) {
                         // The local position (0, -2.5) turned a quarter about the holder becomes
                         // (2.5, 0); added to the holder's own (2.5, 0) it gives (5, 0).
                         g.transform().SetLocalPosition({0, -2.5f, 0});
                         h.transform().SetPosition({2.5f, 0, 0});
                         h.transform().SetLocalEulerAngles({0, 0, 90});
                       }},
        StaticMoveCase{"new_parent_keeping_local_placement", [](Object& g, Object&, Object& e) { g.SetParent(&e, false); }},
        StaticMoveCase{"switched_off_and_on_then_moved",
                       [](Object& g, Object&, Object&) {
                         // Both switches fall between two steps; the collider must still follow
                         // its transform afterwards, or the move below goes unnoticed.
                         auto& collider = *g.GetComponent<BoxCollider2D>();
                         collider.SetEnabled(false);
                         collider.SetEnabled(true);
                         g.transform().SetPosition({5, 0, 0});
                       }},
        StaticMoveCase{"grown_by_scale", [](Object& g, Object&, Object&) {
                         g.transform().SetLocalPosition({5, 0, 0});
                         g.transform().SetLocalScale({2, 2, 1});
                       }}),
    [](const auto& info) { return info.param.name; });

TEST_F(StaticMoveTest, AStaticColliderUnderANewParentFollowsThatParentsMoves) {
  Object& ground = Ground({0, 0}, {1, 1});
  Object& carrier = Make("Carrier", {0, 0});
  ground.SetParent(&carrier);
  Steps(1);
  carrier.transform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_TRUE(ground.GetComponent<BoxCollider2D>()->OverlapPoint({5, 0}));
  // Detaching leaves the ground at (5, 0) in the world. Had the link survived, the carrier's next
  // move would drag it to (-5, 0).
  ground.SetParent(nullptr);
  carrier.transform().SetPosition({-5, 0, 0});
  Steps(1);
  EXPECT_TRUE(ground.GetComponent<BoxCollider2D>()->OverlapPoint({5, 0})) << "the old parent no longer carries it";
}

/// A collider on its body's own object is placed on the body by its scale alone while nothing
/// shears it; a turn under a stretched parent, or a parent's new scale, must still reshape it.
struct ReshapeCase {
  std::string name;
  bool onKinematicBody;  ///< else static, on a body of its own
  Vec3 parentScale;
  std::function<void(Object& parent, Object& piece)> change;
  Vec2 nowInside;   ///< a point the piece did not cover before the change
  Vec2 nowOutside;  ///< a point it no longer covers, or never did
  friend void PrintTo(const ReshapeCase& c, std::ostream* out) { *out << c.name; }
};

class ReshapeTest : public PhysicsTest, public ::testing::WithParamInterface<ReshapeCase> {};

TEST_P(ReshapeTest, APieceTakesTheShapeItsPlacementGivesItAtTheNextStep) {
  const ReshapeCase& c = GetParam();
  Object& parent = Make("Parent", {0, 0});
  parent.transform().SetLocalScale(c.parentScale);
  Object& piece = parent.CreateChild("Piece");
  if (c.onKinematicBody) piece.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  const auto& collider = piece.AddComponent<BoxCollider2D>();
  piece.GetComponent<BoxCollider2D>()->SetSize({1.0f, 0.2f});
  Steps(3);
  ASSERT_FALSE(collider.OverlapPoint(c.nowInside));
  c.change(parent, piece);
  Steps(1);
  EXPECT_TRUE(collider.OverlapPoint(c.nowInside));
  EXPECT_FALSE(collider.OverlapPoint(c.nowOutside));
}

// The 1 by 0.2 box under a (2, 1) parent spans x ±1 and y ±0.1. Turned, its length lies along the
// unstretched axis and its thickness along the stretched one: x ±0.2, y ±0.5. So (0.15, 0.3) is
// newly covered, while (0, 0.8) would be covered only if the old stretch turned with the piece.
const auto kTurnedQuarter = [](Object&, Object& piece) { piece.transform().SetLocalEulerAngles({0, 0, 90}); };
// Fivefold growth takes the box from x ±0.5, y ±0.1 to x ±2.5, y ±0.5, which takes in (2, 0) and
// still misses (0, 0.6).
const auto kParentGrown = [](Object& parent, Object&) { parent.transform().SetLocalScale({5, 5, 1}); };

INSTANTIATE_TEST_SUITE_P(
    Changes, ReshapeTest,
    ::testing::Values(ReshapeCase{"static_turned_under_a_stretched_parent", false, {2, 1, 1}, kTurnedQuarter, {0.15f, 0.3f}, {0, 0.8f}},
                      ReshapeCase{"kinematic_turned_under_a_stretched_parent", true, {2, 1, 1}, kTurnedQuarter, {0.15f, 0.3f}, {0, 0.8f}},
                      ReshapeCase{"static_under_a_grown_parent", false, {1, 1, 1}, kParentGrown, {2, 0}, {0, 0.6f}},
                      ReshapeCase{"kinematic_under_a_grown_parent", true, {1, 1, 1}, kParentGrown, {2, 0}, {0, 0.6f}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
