// Local and world placement under rotated and scaled parents, and re-parenting.

#include "engine/object/transform.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

// Allows for rounding in lengths and coordinates. Angles in degrees are compared with the wider
// 1e-2 instead, since they go through a quaternion and back.
constexpr float kTolerance = 1e-4f;

// Compares each axis on its own, so a failure names the axis through its expression and the
// quantity through the label.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

/// The z angle of a rotation in degrees, in [0, 360).
float AngleZ(Quat q) { return ToEulerDegrees(q).z; }

// The scene is declared after the engine because it is built on the engine's world, and it is
// destroyed before it for the same reason.
class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene scene{"test", 0, engine.world()};
};

// One parent placement, one child placement local to it, and the world values that must result.
// Angles are degrees about z, and expected ones must lie in [0, 360), because they are compared
// with AngleZ without wrapping.
struct ParentCase {
  const char* name;
  Vec3 parentPosition;
  float parentAngle;
  Vec3 parentScale;
  Vec3 childLocal;
  float childLocalAngle;
  Vec3 expectedWorld;
  float expectedWorldAngle;
  Vec3 expectedLossyScale;
};
void PrintTo(const ParentCase& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class UnderParent : public TransformTest, public ::testing::WithParamInterface<ParentCase> {};

// Goes both ways through the parent: first local values are set and world values read, then world
// values are set and local ones read.
TEST_P(UnderParent, WorldPlacementComposesThroughTheParentAndSetPositionInvertsIt) {
  const ParentCase& c = GetParam();
  Object& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition(c.parentPosition);
  parent.transform().SetLocalRotation(RotationZ(c.parentAngle));
  parent.transform().SetLocalScale(c.parentScale);
  Object& child = parent.CreateChild("child");
  child.transform().SetLocalPosition(c.childLocal);
  child.transform().SetLocalRotation(RotationZ(c.childLocalAngle));

  ExpectNear(child.transform().position(), c.expectedWorld, "world position");
  EXPECT_NEAR(AngleZ(child.transform().rotation()), c.expectedWorldAngle, 1e-2f);
  ExpectNear(child.transform().lossyScale(), c.expectedLossyScale, "world scale");
  // The child's origin is the point childLocal in the parent's space, so transforming that point
  // must give the child's world position, and the inverse must lead back to it.
  ExpectNear(parent.transform().TransformPoint(c.childLocal), c.expectedWorld, "TransformPoint");
  ExpectNear(parent.transform().InverseTransformPoint(c.expectedWorld), c.childLocal, "InverseTransformPoint");

  child.transform().SetPosition({0, 0, 0});
  // Set after the position, and the position is checked only afterwards, so turning the child must
  // not move it.
  child.transform().SetRotation(IdentityRotation());
  ExpectNear(child.transform().position(), {0, 0, 0}, "after SetPosition");
  EXPECT_NEAR(AngleZ(child.transform().rotation()), 0.0f, 1e-2f);
  // The world origin seen from the parent is what the child must now store as its local position.
  ExpectNear(child.transform().localPosition(), parent.transform().InverseTransformPoint({0, 0, 0}),
             "local position after SetPosition");
}

// A point is scaled, then rotated, then moved. In RotatedScaledMoved the local (1, 0, 0) becomes
// (2, 0, 0) by scale, (0, 2, 0) by the turn of 90 degrees and (1, 3, 0) by the offset (1, 1, 0);
// the angles add to 90 + 45 = 135. In MirroredAngleWraps they add to 300 + 90 = 390, which reads
// as 30.
INSTANTIATE_TEST_SUITE_P(
    Placements, UnderParent,
    ::testing::Values(
        ParentCase{"Translated", {5, 1, 0}, 0, {1, 1, 1}, {1, 2, 0}, 10, {6, 3, 0}, 10, {1, 1, 1}},
        ParentCase{"Rotated", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, 30, {0, 1, 0}, 120, {1, 1, 1}},
        ParentCase{"Scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, 0, {2, 3, 0}, 0, {2, 3, 1}},
        ParentCase{"RotatedScaledMoved", {1, 1, 0}, 90, {2, 2, 1}, {1, 0, 0}, 45, {1, 3, 0}, 135, {2, 2, 1}},
        ParentCase{"MirroredAngleWraps", {0, 0, 0}, 300, {1, 1, 1}, {0, 1, 0}, 90, {0.8660254f, 0.5f, 0}, 30,
                   {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, GrandchildComposesTheWholeChain) {
  Object& root = scene.CreateObject("root");
  root.transform().SetLocalRotation(RotationZ(90));
  Object& middle = root.CreateChild("middle");
  middle.transform().SetLocalPosition({2, 0, 0});
  middle.transform().SetLocalScale({3, 3, 1});
  Object& leaf = middle.CreateChild("leaf");
  leaf.transform().SetLocalPosition({1, 0, 0});
  // The leaf's x of 1 is tripled by the middle's scale and moved by 2, giving 5 along x, and the
  // root's quarter turn swings that onto y.
  ExpectNear(leaf.transform().position(), {0, 5, 0}, "through rotation, offset and scale");
  // The axes are directions of length one: the middle's scale of 3 must not show in them.
  ExpectNear(leaf.transform().right(), {0, 1, 0}, "right axis");
  ExpectNear(leaf.transform().up(), {-1, 0, 0}, "up axis");
}

struct ReparentCase {
  const char* name;
  // Handed to SetParent. When true the local values are recomputed so that the object stays where
  // it is in the world; when false they are kept and the world placement changes.
  bool worldPositionStays;
  Vec3 expectedWorld;
  float expectedWorldAngle;
  Vec3 expectedLossyScale;
};
void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class Reparent : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparent, SetParentKeepsWorldOrLocalPlacementAsAsked) {
  const ReparentCase& c = GetParam();
  Object& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(RotationZ(90));
  parent.transform().SetLocalScale({2, 2, 1});
  Object& object = scene.CreateObject("object");
  object.transform().SetLocalPosition({1, 0, 0});
  object.transform().SetLocalRotation(RotationZ(30));

  // The parent is moved, turned and scaled, so each part of the placement would shift if the wrong
  // mode were used.
  object.SetParent(&parent, c.worldPositionStays);
  ASSERT_EQ(object.parent(), &parent);
  ExpectNear(object.transform().position(), c.expectedWorld, "world position");
  EXPECT_NEAR(AngleZ(object.transform().rotation()), c.expectedWorldAngle, 1e-2f);
  ExpectNear(object.transform().lossyScale(), c.expectedLossyScale, "world scale");

  // Back to the roots keeps the placement it has now (or its local one).
  const Vec3 before = object.transform().position();
  object.SetParent(nullptr, c.worldPositionStays);
  EXPECT_EQ(object.parent(), nullptr);
  // A root has no parent to compose with, so its world position equals its local one. In the
  // keep-local case that is what is checked.
  ExpectNear(object.transform().position(), c.worldPositionStays ? before : object.transform().localPosition(),
             "back at the roots");
}

// KeepWorld expects the object's values from before the call. KeepLocal runs its (1, 0, 0) through
// the new parent: doubled to (2, 0, 0), turned to (0, 2, 0) and moved by (10, 0, 0) to (10, 2, 0),
// with the angle 90 + 30 = 120 and the parent's scale of 2.
INSTANTIATE_TEST_SUITE_P(Keeping, Reparent,
                         ::testing::Values(ReparentCase{"KeepWorld", true, {1, 0, 0}, 30, {1, 1, 1}},
                                           ReparentCase{"KeepLocal", false, {10, 2, 0}, 120, {2, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A change above a grandchild whose world placement was read before it (and so is remembered).
struct LaterChange {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture and get the objects as
  // arguments. The leaf is not passed but can be reached as the middle's first child.
  void (*change)(Object& root, Object& middle, Object& other);
  Vec3 expectedWorld;
  float expectedWorldAngle;
  Vec3 expectedLossyScale;
};
void PrintTo(const LaterChange& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class ChangeAfterRead : public TransformTest, public ::testing::WithParamInterface<LaterChange> {};

// A remembered world value must not survive a change to the transform itself or to one above it.
// Every kind of value is read before the change and checked again after it.
TEST_P(ChangeAfterRead, WorldPlacementReadBeforeAChangeAboveFollowsIt) {
  const LaterChange& c = GetParam();
  Object& root = scene.CreateObject("root");
  Object& middle = root.CreateChild("middle");
  middle.transform().SetLocalPosition({2, 0, 0});
  Object& leaf = middle.CreateChild("leaf");
  leaf.transform().SetLocalPosition({1, 0, 0});
  Object& other = scene.CreateObject("other");
  other.transform().SetLocalPosition({0, 10, 0});
  other.transform().SetLocalScale({2, 2, 1});
  // Every world value read once, so that each is remembered before the change.
  ExpectNear(leaf.transform().position(), {3, 0, 0}, "before the change");
  // The results of these reads are dropped on purpose. They matter only because they leave a
  // remembered value that the change has to make invalid.
  leaf.transform().rotation();
  leaf.transform().lossyScale();
  leaf.transform().InverseTransformPoint({0, 0, 0});
  other.transform().position();

  c.change(root, middle, other);
  ExpectNear(leaf.transform().position(), c.expectedWorld, "world position");
  EXPECT_NEAR(AngleZ(leaf.transform().rotation()), c.expectedWorldAngle, 1e-2f);
  ExpectNear(leaf.transform().lossyScale(), c.expectedLossyScale, "world scale");
  // The leaf's own origin lies at its world position, so the inverse must take that position to
  // zero and the forward transform must take zero back to it.
  ExpectNear(leaf.transform().InverseTransformPoint(c.expectedWorld), {0, 0, 0}, "inverse");
  ExpectNear(leaf.transform().TransformPoint({0, 0, 0}), c.expectedWorld, "matrix");
}

// Before each change the leaf stands at 2 + 1 = 3 on x. MiddleScaled triples only the leaf's own
// offset, 2 + 3 = 5, while a new parent with scale 2 doubles the whole chain: (2 + 1) * 2 = 6,
// raised by that parent's y of 10.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeAfterRead,
    ::testing::Values(
        LaterChange{"RootMoved", [](Object& root, Object&, Object&) { root.transform().SetLocalPosition({0, 5, 0}); },
                    {3, 5, 0}, 0, {1, 1, 1}},
        LaterChange{"RootTurned", [](Object& root, Object&, Object&) { root.transform().SetLocalRotation(RotationZ(90)); },
                    {0, 3, 0}, 90, {1, 1, 1}},
        LaterChange{"LeafMovedItself",
                    [](Object&, Object& middle, Object&) { middle.child(0).transform().SetLocalPosition({4, 0, 0}); },
                    {6, 0, 0}, 0, {1, 1, 1}},
        LaterChange{"MiddleScaled", [](Object&, Object& middle, Object&) { middle.transform().SetLocalScale({3, 3, 1}); },
                    {5, 0, 0}, 0, {3, 3, 1}},
        LaterChange{"MiddleMovedInWorld", [](Object&, Object& middle, Object&) { middle.transform().SetPosition({-1, -1, 0}); },
                    {0, -1, 0}, 0, {1, 1, 1}},
        LaterChange{"MiddleUnderAnotherKeepingLocal",
                    [](Object&, Object& middle, Object& other) { middle.SetParent(&other, false); }, {6, 10, 0}, 0, {2, 2, 1}},
        LaterChange{"MiddleToTheRootsKeepingLocal",
                    [](Object& root, Object& middle, Object&) {
                      // The root is moved first so that a leftover of it would show. Once the
                      // middle is detached with its local values, the leaf must be at (3, 0, 0),
                      // not at (10, 7, 0).
                      root.transform().SetLocalPosition({7, 7, 0});
                      middle.SetParent(nullptr, false);
                    },
                    {3, 0, 0}, 0, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, SetParentRefusesCycles) {
  Object& top = scene.CreateObject("top");
  Object& below = top.CreateChild("below");
  // The object would become its own ancestor, and a walk up the parents would never end. The call
  // leaves the hierarchy as it was, and the same holds for an object given itself as parent.
  top.SetParent(&below);
  EXPECT_EQ(top.parent(), nullptr);
  top.SetParent(&top);
  EXPECT_EQ(top.parent(), nullptr);
  EXPECT_EQ(below.parent(), &top);
}

TEST_F(TransformTest, SetParentUnderAnInactiveParentDisablesAndBackEnables) {
  Object& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  Object& object = scene.CreateObject("object");
  object.SetParent(&hidden);
  // The object's own active flag was never touched. It counts as inactive only because of its new
  // parent, which is why moving it back to the roots is enough to make it active again.
  EXPECT_FALSE(object.activeInHierarchy());
  object.SetParent(nullptr);
  EXPECT_TRUE(object.activeInHierarchy());
  EXPECT_EQ(scene.Find("object"), &object);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
  Object& object = scene.CreateObject("o");
  // The angle is stored as a rotation, so -90 reads back as the equal 270. Rotating by 100 then
  // gives 370, which reads as 10.
  object.transform().SetLocalEulerAngles({0, 0, -90});
  ExpectNear(object.transform().localEulerAngles(), {0, 0, 270}, "negative angle wraps");
  object.transform().Rotate({0, 0, 100});
  ExpectNear(object.transform().eulerAngles(), {0, 0, 10}, "Rotate adds about z");
  object.transform().Translate({1, 2, 0});
  // The object is turned by 10 degrees at this point, yet it moves by exactly (1, 2, 0), so
  // Translate does not follow the object's own axes.
  ExpectNear(object.transform().position(), {1, 2, 0}, "Translate");
}

}  // namespace
}  // namespace engine
