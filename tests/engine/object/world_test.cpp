// The world's registries and per-frame lists: what the frame finds without walking the scenes.

#include "engine/object/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Marker : public Component {};
class Other : public Component {};
/// Overrides no per-frame call itself, but its base does.
class Counter : public Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};
class DerivedCounter : public Counter {};

class WorldTest : public ::testing::Test {
 protected:
  Engine engine;
  World& world = engine.world();
  Scene scene{"test", 0, engine.world()};
};

TEST_F(WorldTest, ARegistryFollowsEnablingDeactivatingAndDestroying) {
  Object& a = scene.CreateObject("a");
  Marker& early = a.AddComponent<Marker>();
  a.AddComponent<Other>();
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&early)) << "a registry started late lists what is enabled already";

  Object& b = scene.CreateObject("b");
  Marker& later = b.AddComponent<Marker>();
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&early, &later));

  early.SetEnabled(false);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later));
  early.SetEnabled(true);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later, &early)) << "in the order they were enabled";

  b.SetActive(false);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&early));
  b.SetActive(true);

  Destroy(a);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later)) << "gone at once, before the end of the frame";
  engine.RunFrame(0.02f);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later));
  EXPECT_THAT(world.Enabled<Other>(), IsEmpty());
}

TEST_F(WorldTest, ARegistryForgetsTheComponentsOfAnUnloadedScene) {
  auto other = std::make_unique<Scene>("other", 1, engine.world());
  Marker& kept = scene.CreateObject("kept").AddComponent<Marker>();
  other->CreateObject("gone").AddComponent<Marker>();
  other.reset();
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&kept));
}

TEST_F(WorldTest, ComesBeforeFollowsScenesThenDepthFirstWithAnObjectsComponentsBeforeItsChildren) {
  Object& root = scene.CreateObject("root");
  Object& child = root.CreateChild("child");
  Object& grandchild = child.CreateChild("grandchild");
  Object& secondChild = root.CreateChild("second");
  Object& secondRoot = scene.CreateObject("secondRoot");
  Scene later("later", 1, engine.world());
  Object& inLater = later.CreateObject("first in a later scene");
  // Made out of order, so that creation order does not give the answer.
  Marker& inLaterScene = inLater.AddComponent<Marker>();
  Marker& onSecondRoot = secondRoot.AddComponent<Marker>();
  Marker& onGrandchild = grandchild.AddComponent<Marker>();
  Marker& onSecondChild = secondChild.AddComponent<Marker>();
  Marker& onChild = child.AddComponent<Marker>();
  Marker& onRootSecond = root.AddComponent<Marker>();
  const std::vector<const Component*> order = {&onRootSecond, &onChild, &onGrandchild, &onSecondChild, &onSecondRoot,
                                               &inLaterScene};
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = 0; j < order.size(); ++j) {
      EXPECT_EQ(world.ComesBefore(*order[i], *order[j]), i < j) << i << " before " << j;
    }
  }
  EXPECT_EQ(world.FindObjectsOfType<Marker>().front(), &onRootSecond) << "the same order as the searches";
}

TEST_F(WorldTest, OnlyComponentsThatOverrideAFrameCallAreCalledAndInheritedOverridesCount) {
  Object& object = scene.CreateObject("o");
  Counter& counter = object.AddComponent<Counter>();
  DerivedCounter& derived = object.AddComponent<DerivedCounter>();
  object.AddComponent<Marker>();
  engine.RunFrame(0.02f);
  engine.RunFrame(0.02f);
  EXPECT_EQ(counter.updates, 2);
  EXPECT_EQ(derived.updates, 2);
}

}  // namespace
}  // namespace engine
