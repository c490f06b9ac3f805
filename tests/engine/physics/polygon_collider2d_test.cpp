/*
 * Checks how a collider turns a point path into convex Box2D fixtures, and what becomes of those
 * fixtures when the path, scale or enabled state changes. The band tests let BuildBand lengthen a
 * stroke and hand over each outline on the way, so the collider is compared from one growth to the
 * next. The other tests set a path and probe the result with shape counts, point queries and rays.
 */
#include "engine/physics/polygon_collider2d.h"

#include <set>

#include "engine/physics/physics2d.h"

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::BuildBand;
using testing::PhysicsTest;

using PolygonColliderTest = PhysicsTest;

// Gathers the fixtures' addresses from Box2D's linked list; the address serves as a piece's
// identity when two sets are compared.
std::set<b2Fixture*> FixturesOf(const Rigidbody2D& body) {
  std::set<b2Fixture*> fixtures;
  for (b2Fixture* f = body.box2dBody()->GetFixtureList(); f; f = f->GetNext()) fixtures.insert(f);
  return fixtures;
}

TEST_F(PolygonColliderTest, PathWithoutAreaKeepsItsPointCountButHasNoPieces) {
  Object& line = Make("Line", {0, 0});
  auto& body = line.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  auto& collider = line.AddComponent<PolygonCollider2D>();
  collider.SetPath({{-0.1f, 0}, {0.1f, 0}});  // a single stroke point's outline
  EXPECT_EQ(collider.pointCount(), 2);
  EXPECT_EQ(collider.shapeCount(), 0);
  // Three points on one line still enclose nothing, so having enough points is not sufficient for
  // a piece.
  collider.SetPath({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(collider.pointCount(), 3);
  EXPECT_EQ(collider.shapeCount(), 0);
  Steps(2);
}

TEST_F(PolygonColliderTest, GrowingABandKeepsEveryExistingPiece) {
  Object& line = Make("Line", {0, 0});
  auto& body = line.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  auto& collider = line.AddComponent<PolygonCollider2D>();
  std::vector<Vec2> stroke;
  for (int i = 0; i < 60; ++i) stroke.push_back({0.12f * static_cast<float>(i), 0.5f * std::sin(0.2f * i)});

  std::set<b2Fixture*> before;
  BuildBand(stroke, 0.1f, [&](const std::vector<Vec2>& outline) {
    collider.SetPath(outline);
    const std::set<b2Fixture*> after = FixturesOf(body);
    for (b2Fixture* f : before) EXPECT_TRUE(after.contains(f)) << "at " << outline.size() << " points";
    // One more stroke point adds one stretch of band, hence at most one new fixture.
    EXPECT_LE(after.size(), before.size() + 1);
    before = after;
  });
  // Two outline points for each of the 60 stroke points; the 59 stretches between them leave some
  // slack above 50.
  EXPECT_EQ(collider.pointCount(), 120);
  EXPECT_EQ(collider.shapeCount(), static_cast<int>(collider.pieces().size()));
  EXPECT_GT(collider.shapeCount(), 50);
  EXPECT_TRUE(collider.OverlapPoint(stroke[30]));
}

TEST_F(PolygonColliderTest, GrowingABandByItsEndsLeavesWhatSettingTheWholeGrownPathLeaves) {
  std::vector<Vec2> stroke;
  for (int i = 0; i < 30; ++i) stroke.push_back({0.12f * static_cast<float>(i), 0.5f * std::sin(0.3f * i)});
  auto& grown = Make("Grown", {0, 0}).AddComponent<PolygonCollider2D>();
  auto& set = Make("Set", {0, 0}).AddComponent<PolygonCollider2D>();
  BuildBand(stroke, 0.1f, [&](const std::vector<Vec2>& outline) {
    // The newest side points sit at the two ends of the outline, so handing over front and back is
    // enough to extend the previous path.
    grown.GrowBand(outline.front(), outline.back());
    set.SetPath(outline);
    ASSERT_EQ(std::vector<Vec2>(grown.points().begin(), grown.points().end()), outline);
    EXPECT_EQ(grown.shapeCount(), set.shapeCount()) << "at " << outline.size() << " points";
  });
  EXPECT_TRUE(grown.OverlapPoint(stroke[15]));
}

TEST_F(PolygonColliderTest, AnyOtherChangeRebuildsThePiecesFromTheWholePath) {
  Object& wall = Make("Wall", {0, 0});
  auto& collider = wall.AddComponent<PolygonCollider2D>();
  collider.SetPath({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L
  EXPECT_EQ(collider.shapeCount(), 2);
  // (0.5, 1.5) lies in the upright arm of the L and (1.5, 1.5) in its missing corner.
  EXPECT_TRUE(collider.OverlapPoint({0.5f, 1.5f}));
  EXPECT_FALSE(collider.OverlapPoint({1.5f, 1.5f}));
  collider.SetPath({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(collider.shapeCount(), 1);
  EXPECT_FALSE(collider.OverlapPoint({0.5f, 1.5f}));
}

TEST_F(PolygonColliderTest, PiecesFollowTheObjectsWorldScaleAndOffset) {
  Object& parent = Make("Parent", {10, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  Object& child = parent.CreateChild("Shape");
  auto& collider = child.AddComponent<PolygonCollider2D>();
  collider.SetPath({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  collider.SetOffset({1, 0});
  EXPECT_TRUE(collider.OverlapPoint({13.5f, 1.5f}));  // (1..2) * 2 + 10 across, (0..1) * 2 up
  EXPECT_FALSE(collider.OverlapPoint({11.5f, 0.5f}));
  // At scale 1 the shape spans 11 to 12 across instead of 12 to 14; the step lets the collider
  // pick up its parent's change before the query.
  parent.transform().SetLocalScale({1, 1, 1});
  Steps(1);
  EXPECT_TRUE(collider.OverlapPoint({11.5f, 0.5f}));
}

TEST_F(PolygonColliderTest, DisabledColliderHasNoPiecesUntilEnabledAgain) {
  Object& wall = Make("Wall", {0, 0});
  auto& collider = wall.AddComponent<PolygonCollider2D>();
  collider.SetEnabled(false);
  // The path is kept although no piece is built, so enabling needs no second SetPath.
  collider.SetPath({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_EQ(collider.shapeCount(), 0);
  EXPECT_FALSE(Physics2D::Raycast({-1, 0.5f}, {1, 0}));
  collider.SetEnabled(true);
  EXPECT_EQ(collider.shapeCount(), 1);
  EXPECT_TRUE(Physics2D::Raycast({-1, 0.5f}, {1, 0}));
}

}  // namespace
}  // namespace engine
