// The world's registries and per-frame lists: what the frame finds without walking the scenes.

#include "engine/object/world.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"
#include "tests/engine/object/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testing::Journal;
using testing::Recorder;

class Marker : public Component {};
class Other : public Component {};
/// Overrides no per-frame call itself, but its base does.
class Counter : public Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};
// Inherits Update without overriding it, to show that a call overridden in a base class is found
// as well.
class DerivedCounter : public Counter {};

class WorldTest : public ::testing::Test {
 protected:
  Engine engine;
  // Bound to the engine's world, so it has to be declared after the engine.
  World& world = engine.world();
  Scene scene{"test", 0, engine.world()};
};

TEST_F(WorldTest, ARegistryFollowsEnablingDeactivatingAndDestroying) {
  Object& a = scene.CreateObject("a");
  // Enabled before anyone has asked for the list of markers. The first request below must still
  // find it.
  Marker& early = a.AddComponent<Marker>();
  // A second type on the same object, which must not turn up among the markers.
  a.AddComponent<Other>();
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&early)) << "a registry started late lists what is enabled already";

  Object& b = scene.CreateObject("b");
  Marker& later = b.AddComponent<Marker>();
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&early, &later));

  early.SetEnabled(false);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later));
  // Enabling again puts the component at the end instead of back in its old place, so the list is
  // now later, early.
  early.SetEnabled(true);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later, &early)) << "in the order they were enabled";

  b.SetActive(false);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&early));
  // Brought back so that one marker is left to be listed when the other object is destroyed.
  b.SetActive(true);

  Destroy(a);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later)) << "gone at once, before the end of the frame";
  engine.RunFrame(0.02f);
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&later));
  EXPECT_THAT(world.Enabled<Other>(), IsEmpty());
}

TEST_F(WorldTest, ARegistryForgetsTheComponentsOfAnUnloadedScene) {
  // Held by pointer so that the test can unload the scene in the middle by resetting it.
  auto other = std::make_unique<Scene>("other", 1, engine.world());
  Marker& kept = scene.CreateObject("kept").AddComponent<Marker>();
  other->CreateObject("gone").AddComponent<Marker>();
  other.reset();
  EXPECT_THAT(world.Enabled<Marker>(), ElementsAre(&kept));
}

// Checks the order over two scenes and three levels of children. An object comes before its
// children, and a child's whole subtree comes before the next child.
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
  // Listed in the expected order, so the index is the rank. The grandchild has rank 2 and the
  // second child rank 3, although the second child is nearer to the root.
  const std::vector<const Component*> order = {&onRootSecond, &onChild, &onGrandchild, &onSecondChild, &onSecondRoot,
                                               &inLaterScene};
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = 0; j < order.size(); ++j) {
      // All pairs are tried in both directions. A component paired with itself is included and
      // must give false, as a strict ordering used for sorting requires.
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
  // One Update for each of the two frames. The marker on the same object has nothing to be called
  // for and must not disturb the others.
  EXPECT_EQ(counter.updates, 2);
  EXPECT_EQ(derived.updates, 2);
}

// Components that change while a pass walks its list, from inside the calls it makes: each is
// called when its turn comes if it is running then. A, B and C were awoken in that order and have
// all started.
struct PassCase {
  const char* name;
  // Runs after A, B and C have started and before the journal is cleared. It may switch components
  // on or off at once or leave a handler for the coming pass; only what happens in that pass is
  // compared.
  std::function<void(Recorder& a, Recorder& b, Recorder& c)> arrange;
  std::vector<std::string> pass;  ///< the journal of the next Start and Update pass
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

/// Runs `change` once, from the next `call` of `who`.
void Once(Recorder& who, const std::string& call, std::function<void()> change) {
  // Both values are captured by copy, because the handler runs long after this function has
  // returned and its parameters are gone.
  who.On(call, [call, change](Recorder& self) {
    self.On(call, {});
    change();
  });
}

class PassChanges : public WorldTest, public ::testing::WithParamInterface<PassCase> {
 protected:
  Journal journal;
};

TEST_P(PassChanges, EachComponentIsCalledWhenItsTurnComesIfItIsRunningThen) {
  // The order of these three lines is the order of awakening, and so the order of turns in a pass
  // that the cases rely on.
  Recorder& a = scene.CreateObject("a").AddComponent<Recorder>(journal, "A");
  Recorder& b = scene.CreateObject("b").AddComponent<Recorder>(journal, "B");
  Recorder& c = scene.CreateObject("c").AddComponent<Recorder>(journal, "C");
  // This first pass uses up the Start calls of A, B and C, so that later journals show a Start
  // only for components a case adds itself.
  world.RunStartsAndUpdates();
  GetParam().arrange(a, b, c);
  journal.Clear();
  // Only this part of a frame is run, which is why the expected lists contain no FixedUpdate or
  // LateUpdate.
  world.RunStartsAndUpdates();
  EXPECT_THAT(journal.entries, ::testing::ElementsAreArray(GetParam().pass));
}

// A recorder's own entry comes before the effects of its handler. In the first case A.Update is
// written, its handler disables C, which adds C.OnDisable, then B has its turn and C is passed
// over.
INSTANTIATE_TEST_SUITE_P(
    World, PassChanges,
    ::testing::Values(
        PassCase{"AnEarlierOneDisablesALaterOne",
                 [](Recorder& a, Recorder&, Recorder& c) { Once(a, "Update", [&c] { c.SetEnabled(false); }); },
                 {"A.Update", "C.OnDisable", "B.Update"}},
        PassCase{"ALaterOneDisablesAnEarlierOne",
                 [](Recorder& a, Recorder&, Recorder& c) { Once(c, "Update", [&a] { a.SetEnabled(false); }); },
                 {"A.Update", "B.Update", "C.Update", "A.OnDisable"}},
        PassCase{"OneDisablesItselfAndTheNextIsStillCalled",
                 [](Recorder&, Recorder& b, Recorder&) { Once(b, "Update", [&b] { b.SetEnabled(false); }); },
                 {"A.Update", "B.Update", "B.OnDisable", "C.Update"}},
        PassCase{"AnEarlierOneEnablesALaterOne",
                 [](Recorder& a, Recorder&, Recorder& c) {
                   // C is off when the pass begins, and this OnDisable is cleared from the
                   // journal. A then enables it before its turn, so it is called in its usual
                   // place after B.
                   c.SetEnabled(false);
                   Once(a, "Update", [&c] { c.SetEnabled(true); });
                 },
                 {"A.Update", "C.OnEnable", "B.Update", "C.Update"}},
        PassCase{"ALaterOneEnablesAnEarlierOneThatWaitsForTheNextPass",
                 [](Recorder& a, Recorder&, Recorder& c) {
                   // A is off when its turn would come. By the time C enables it the walk is past
                   // its place, so this pass shows only its OnEnable.
                   a.SetEnabled(false);
                   Once(c, "Update", [&a] { a.SetEnabled(true); });
                 },
                 {"B.Update", "C.Update", "A.OnEnable"}},
        PassCase{"OneDisabledAndEnabledAgainBeforeItsTurnIsCalledOnce",
                 [](Recorder& a, Recorder&, Recorder& c) {
                   Once(a, "Update", [&c] {
                     // Off and on again while its turn is still ahead. C must keep a single turn:
                     // neither lost by the first call nor doubled by the second.
                     c.SetEnabled(false);
                     c.SetEnabled(true);
                   });
                 },
                 {"A.Update", "C.OnDisable", "C.OnEnable", "B.Update", "C.Update"}},
        PassCase{"OneDisabledAndEnabledAgainAfterItsTurnIsNotCalledAgain",
                 [](Recorder& a, Recorder& b, Recorder&) {
                   Once(b, "Update", [&a] {
                     // A has already been called in this pass. Enabling it again must not give it
                     // a second turn, even though the walk is still going on.
                     a.SetEnabled(false);
                     a.SetEnabled(true);
                   });
                 },
                 {"A.Update", "B.Update", "A.OnDisable", "A.OnEnable", "C.Update"}},
        PassCase{"OneDestroyedByAnEarlierOneIsNotCalled",
                 [](Recorder& a, Recorder&, Recorder& c) { Once(a, "Update", [&c] { Destroy(c); }); },
                 {"A.Update", "B.Update"}},
        PassCase{"OneDeactivatedWithItsObjectIsNotCalled",
                 [](Recorder& a, Recorder& b, Recorder&) {
                   // Deactivating the object disables its components at once, so B.OnDisable
                   // appears in the middle of the pass and B.Update is missing.
                   Once(a, "Update", [&b] { b.gameObject().SetActive(false); });
                 },
                 {"A.Update", "B.OnDisable", "C.Update"}},
        PassCase{"OneEnabledBeforeItsFirstStartStartsInAwakeningOrder",
                 [](Recorder& a, Recorder& b, Recorder& c) {
                   // Two new ones: the first is enabled only after the second has been awoken.
                   Object& o = a.gameObject().scene().CreateObject("new");
                   Recorder& first = o.AddComponent<Recorder>(a.journal(), "First");
                   // Adding it ran Awake, but it is switched off before any pass, so its Start is
                   // still owed.
                   first.SetEnabled(false);
                   o.AddComponent<Recorder>(a.journal(), "Second");
                   // Enabled after Second was awoken. Starts follow the order of awakening and not
                   // of enabling, so First is still started first.
                   first.SetEnabled(true);
                   // Takes the three older recorders out of the pass, so that the expected list
                   // shows only the new ones.
                   for (Recorder* r : {&a, &b, &c}) r->SetEnabled(false);
                 },
                 {"First.Start", "Second.Start", "First.Update", "Second.Update"}},
        PassCase{"AStartEnablingOneAwokenEarlierThatNeverStartedStartsItOnTheNextPass",
                 [](Recorder& a, Recorder& b, Recorder& c) {
                   Object& o = a.gameObject().scene().CreateObject("new");
                   Recorder& earlier = o.AddComponent<Recorder>(a.journal(), "Earlier");
                   earlier.SetEnabled(false);
                   Recorder& later = o.AddComponent<Recorder>(a.journal(), "Later");
                   // Earlier was awoken first, so its place among the starts has been passed when
                   // Later starts and enables it. It must wait for the next pass, and since no
                   // Update may come before Start, it gets no Update in this one either.
                   Once(later, "Start", [&earlier] { earlier.SetEnabled(true); });
                   for (Recorder* r : {&a, &b, &c}) r->SetEnabled(false);
                 },
                 {"Later.Start", "Earlier.OnEnable", "Later.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
