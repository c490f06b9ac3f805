// Lifecycle order, enabling, delayed calls and routines as a component sees them.

#include "engine/object/component.h"

#include <ostream>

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
using testing::Journal;
using testing::Recorder;

constexpr float kFrame = 0.02f;  // one fixed step per frame

class ComponentTest : public ::testing::Test {
 protected:
  Recorder& Add(Object& object, const std::string& name) { return object.AddComponent<Recorder>(journal, name); }

  // The order of these members matters. The scene is built from engine.world(), and being declared
  // last it is destroyed first, while the engine and the journal that its recorders hold by
  // reference still exist.
  Engine engine;
  Journal journal;
  Scene scene{"test", 0, engine.world()};
};

TEST_F(ComponentTest, SceneBuildAwakesAndEnablesEverythingBeforeAnyStartThenRunsFramePhases) {
  scene.Build([&](Scene& s) {
    Object& a = s.CreateObject("a");
    Add(a, "A1");
    Add(a, "A2");
    Add(a.CreateChild("c"), "C");
    Add(s.CreateObject("b"), "B");
  });
  EXPECT_THAT(journal.entries, ElementsAre("A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable", "C.Awake",
                                           "C.OnEnable", "B.Awake", "B.OnEnable"))
      << "hierarchy order: each component's Awake then OnEnable, an object's children before the next root";
  journal.Clear();

  engine.RunFrame(kFrame);  // no FixedUpdate before Start
  EXPECT_THAT(journal.entries, ElementsAre("A1.Start", "A2.Start", "C.Start", "B.Start", "A1.Update", "A2.Update",
                                           "C.Update", "B.Update", "A1.LateUpdate", "A2.LateUpdate", "C.LateUpdate",
                                           "B.LateUpdate"));
  journal.Clear();

  engine.RunFrame(kFrame);
  // From its second frame on a component gets FixedUpdate ahead of Update, and Start does not come
  // again.
  EXPECT_THAT(journal.Of("A1"), ElementsAre("FixedUpdate", "Update", "LateUpdate"));
}

TEST_F(ComponentTest, BuildHoldsBackLifecycleUntilTheWholeSceneExists) {
  // An Awake may look for an object created after its own: it must already be there.
  bool sawLater = true;
  scene.Build([&](Scene& s) {
    // The hook can be attached after Add because Build delays Awake. Outside Build, Awake has
    // already run by the time AddComponent returns, and the hook would come too late.
    Add(s.CreateObject("first"), "First").On("Awake", [&](Recorder& r) {
      sawLater = r.gameObject().scene().Find("later") != nullptr;
    });
    s.CreateObject("later");
  });
  EXPECT_TRUE(sawLater);
}

// An object created from inside a callback awakes and enables at once; it starts in the same frame
// only when created by a Start (Starts run until none remain), else on the next frame.
struct MidFrameCase {
  // The Recorder call whose hook creates the object. "Routine" is no such call and gets its own
  // branch in the test. It also names the generated test.
  const char* createdIn;
  bool startsSameFrame;
};
void PrintTo(const MidFrameCase& c, std::ostream* os) { *os << c.createdIn; }  // names, not bytes, in test lists

// ComponentTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MidFrameCreation : public ComponentTest, public ::testing::WithParamInterface<MidFrameCase> {};

TEST_P(MidFrameCreation, NewComponentAwakesAtOnceAndStartsOnceBeforeItsFirstUpdate) {
  const MidFrameCase& c = GetParam();
  Object& host = scene.CreateObject("host");
  Recorder& creator = Add(host, "Maker");
  bool made = false;
  auto make = [&](Recorder& r) {
    // Hooks on Update and LateUpdate run every frame, so without this guard each frame would
    // create another object.
    if (made) return;
    made = true;
    journal.Add("made");
    Object& fresh = r.gameObject().scene().CreateObject("fresh");
    Add(fresh, "New1");
    Add(fresh, "New2");
    journal.Add("made.done");
  };
  if (std::string(c.createdIn) == "Routine") {
    creator.On("Start", [&](Recorder& r) {
      // The routine gets its state as parameters rather than captures. Parameters are stored with
      // the coroutine, while the lambda object is a temporary that is gone once this statement
      // ends, before the routine resumes.
      r.StartRoutine([](Recorder& self, std::function<void(Recorder&)> then) -> Routine {
        // Puts the creation into a later frame, resumed as a routine; without the wait it would
        // run inside Start and repeat that case.
        co_await NextFrame();
        then(self);
      }(r, make));
    });
  } else {
    creator.On(c.createdIn, make);
  }
  // The routine case needs a second frame, so up to three are tried. Clearing before each one
  // leaves just the frame of the creation in the journal.
  for (int i = 0; i < 3 && !made; ++i) {
    journal.Clear();
    engine.RunFrame(kFrame);
  }
  ASSERT_TRUE(made);
  // Position of an entry in the journal as it is at the time of the call. A missing entry gives
  // the journal's size, which is past every real position.
  const auto at = [&](const std::string& entry) {
    const auto& frame = journal.entries;
    return std::find(frame.begin(), frame.end(), entry) - frame.begin();
  };
  // Awake and OnEnable of both inside the creating call.
  EXPECT_EQ(at("New1.Awake"), at("made") + 1);
  // The expected run is made, New1.Awake, New1.OnEnable, New2.Awake, New2.OnEnable, made.done,
  // with nothing else in between.
  EXPECT_EQ(at("New1.OnEnable"), at("made") + 2);
  EXPECT_EQ(at("New2.OnEnable"), at("made.done") - 1);

  std::vector<std::string> calls = journal.Of("New1");
  if (!c.startsSameFrame) {
    EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable")) << "no Start, Update or LateUpdate in its first frame";
    journal.Clear();
    engine.RunFrame(kFrame);
    calls = journal.Of("New1");
    EXPECT_THAT(calls, ElementsAre("Start", "Update", "LateUpdate"));
    // All waiting Starts come before the first Update, so an Update may rely on its neighbours
    // having started.
    EXPECT_LT(at("New2.Start"), at("New1.Update"));
  } else {
    EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
  }
  journal.Clear();
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("New1"), ElementsAre("FixedUpdate", "Update", "LateUpdate")) << "Start only once";
}

INSTANTIATE_TEST_SUITE_P(Callbacks, MidFrameCreation,
                         ::testing::Values(MidFrameCase{"Update", false}, MidFrameCase{"LateUpdate", false},
                                           MidFrameCase{"Routine", false}, MidFrameCase{"Start", true}),
                         [](const auto& info) { return std::string(info.param.createdIn); });

TEST_F(ComponentTest, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
  Object& object = scene.CreateObject("o");
  Recorder& late = Add(object, "Late");
  // Add has already run Awake and OnEnable, so disabling now gives an OnDisable. Start is still
  // owed and waits for a frame in which the component is enabled.
  late.SetEnabled(false);
  engine.RunFrame(kFrame);
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("Late"), ElementsAre("Awake", "OnEnable", "OnDisable"));

  journal.Clear();
  late.SetEnabled(true);
  engine.RunFrame(kFrame);
  // OnDisable and OnEnable follow at once, between frames. The component has started by now, so
  // toggling it brings no second Start.
  late.SetEnabled(false);
  late.SetEnabled(true);
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("Late"),
              ElementsAre("OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnEnable", "FixedUpdate",
                          "Update", "LateUpdate"));
}

TEST_F(ComponentTest, ComponentAddedDisabledOnInactiveObjectAwakesOnActivationButDoesNotEnable) {
  Object& object = scene.CreateObject("o");
  object.SetActive(false);
  Recorder& r = Add(object, "R");
  // The object was inactive when the component was added, so no OnEnable has happened and there is
  // no OnDisable to pair with it.
  r.SetEnabled(false);
  EXPECT_THAT(journal.entries, IsEmpty()) << "nothing runs on an inactive object";
  object.SetActive(true);
  engine.RunFrame(kFrame);
  // Awake needs an active object and nothing more; OnEnable, Start and the frame calls also need
  // the component to be enabled.
  EXPECT_THAT(journal.Of("R"), ElementsAre("Awake"));
  r.SetEnabled(true);
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("R"), ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(ComponentTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesItAgain) {
  Object& parent = scene.CreateObject("parent");
  Object& child = parent.CreateChild("child");
  Recorder& inChild = Add(child, "Child");
  engine.RunFrame(kFrame);
  journal.Clear();

  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched by its parent, which is why reactivating the parent is
  // enough to bring the child back.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(inChild.isActiveAndEnabled());
  engine.RunFrame(kFrame);
  parent.SetActive(true);
  engine.RunFrame(kFrame);
  // The frame run while the parent was inactive adds nothing, and coming back repeats neither
  // Awake nor Start.
  EXPECT_THAT(journal.Of("Child"), ElementsAre("OnDisable", "OnEnable", "FixedUpdate", "Update", "LateUpdate"));
}

// --- delayed calls ---

class Caller : public Component {
 public:
  void Ping() { ++pings; }
  void Pong() { ++pongs; }
  int pings = 0;
  int pongs = 0;
};

TEST_F(ComponentTest, InvokeRunsOnceAfterItsDelayInGameTimeAndStandsStillAtTimeScaleZero) {
  Caller& caller = scene.CreateObject("o").AddComponent<Caller>();
  caller.Invoke(&Caller::Ping, 0.1f);
  EXPECT_TRUE(caller.IsInvoking(&Caller::Ping));
  EXPECT_FALSE(caller.IsInvoking(&Caller::Pong));

  engine.RunFrame(0.05f);
  // 0.05 s of the 0.1 s delay has passed. The 20 frozen frames stand for a whole second of
  // unscaled time, far more than the rest of the delay.
  engine.time().timeScale = 0.0f;
  for (int i = 0; i < 20; ++i) engine.RunFrame(0.05f);
  EXPECT_EQ(caller.pings, 0) << "frozen game time: the delay does not run out";

  engine.time().timeScale = 1.0f;
  // Brings game time to 0.09 s, just short of the delay; the 0.02 s frame after it passes 0.1 s
  // and makes the call.
  engine.RunFrame(0.04f);
  EXPECT_EQ(caller.pings, 0);
  engine.RunFrame(0.02f);
  EXPECT_EQ(caller.pings, 1);
  EXPECT_FALSE(caller.IsInvoking(&Caller::Ping));
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.05f);
  EXPECT_EQ(caller.pings, 1);
}

TEST_F(ComponentTest, InvokeRepeatingRepeatsUntilCancelledByMethodOrAll) {
  Caller& caller = scene.CreateObject("o").AddComponent<Caller>();
  caller.InvokeRepeating(&Caller::Ping, 0.1f, 0.1f);
  caller.InvokeRepeating(&Caller::Pong, 0.1f, 0.1f);
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.05f);  // t = 0.5: calls at 0.1 .. 0.5
  EXPECT_EQ(caller.pings, 5);

  caller.CancelInvoke(&Caller::Ping);
  EXPECT_FALSE(caller.IsInvoking(&Caller::Ping));
  EXPECT_TRUE(caller.IsInvoking(&Caller::Pong));
  // Another 0.2 s takes the time to 0.7 s, which adds two Pongs to the earlier five and no Ping.
  for (int i = 0; i < 4; ++i) engine.RunFrame(0.05f);
  EXPECT_EQ(caller.pings, 5);
  EXPECT_EQ(caller.pongs, 7);

  caller.CancelInvoke();
  EXPECT_FALSE(caller.IsInvoking(&Caller::Pong));
  for (int i = 0; i < 4; ++i) engine.RunFrame(0.05f);
  EXPECT_EQ(caller.pongs, 7);
}

TEST_F(ComponentTest, DelayedCallsKeepRunningWhenDisabledAndEndWhenTheObjectIsDestroyed) {
  Object& object = scene.CreateObject("o");
  Caller& caller = object.AddComponent<Caller>();
  caller.InvokeRepeating(&Caller::Ping, 0.0f, 0.1f);
  caller.SetEnabled(false);
  // Three frames as long as the interval give three calls. Disabling ends the per-frame callbacks
  // but not the delayed calls.
  for (int i = 0; i < 3; ++i) engine.RunFrame(0.1f);
  EXPECT_EQ(caller.pings, 3);

  // Taken before Destroy because `caller` must not be used once the object is really gone. The
  // reference is still good right after Destroy, but after the next frame the handle is the one
  // thing left to ask.
  Handle<Caller> handle(caller);
  Destroy(object);
  EXPECT_FALSE(caller.IsInvoking(&Caller::Ping)) << "cancelled at once, not at the end of the frame";
  engine.RunFrame(0.1f);
  EXPECT_FALSE(handle);
}

TEST_F(ComponentTest, InvokesOfDifferentComponentsWithTheSameMethodAreSeparate) {
  Object& object = scene.CreateObject("o");
  Caller& first = object.AddComponent<Caller>();
  Caller& second = object.AddComponent<Caller>();
  first.Invoke(&Caller::Ping, 0.05f);
  second.Invoke(&Caller::Ping, 0.05f);
  // A pending call belongs to a component and a method together, so the same method on a sibling
  // component stays scheduled.
  first.CancelInvoke(&Caller::Ping);
  EXPECT_TRUE(second.IsInvoking(&Caller::Ping));
  engine.RunFrame(0.1f);
  EXPECT_EQ(first.pings, 0);
  EXPECT_EQ(second.pings, 1);
}

// --- routines on hosts ---

Routine CountFrames(int& counter) {
  // Counts before it waits, so the counter is already 1 when StartRoutine returns and gains one
  // per frame after that. The loop has no end of its own; the routine runs until it or its host is
  // stopped.
  for (;;) {
    ++counter;
    co_await NextFrame();
  }
}

TEST_F(ComponentTest, RoutineStopsForGoodWhenItsObjectIsDeactivatedButNotWhenItsComponentIsDisabled) {
  Object& object = scene.CreateObject("o");
  Caller& host = object.AddComponent<Caller>();
  int frames = 0;
  const RoutineId id = host.StartRoutine(CountFrames(frames));
  EXPECT_EQ(frames, 1) << "runs at once up to its first wait";

  host.SetEnabled(false);
  engine.RunFrame(kFrame);
  engine.RunFrame(kFrame);
  // One from the start plus two frames, so disabling the component cost the routine nothing.
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(engine.scheduler().IsRunning(id));

  object.SetActive(false);
  EXPECT_FALSE(engine.scheduler().IsRunning(id));
  object.SetActive(true);
  host.SetEnabled(true);
  engine.RunFrame(kFrame);
  EXPECT_EQ(frames, 3) << "reactivation does not resume it";

  // Starting it also counts once, so `frames` is no longer 3 from here on. A default RoutineId is
  // what StartRoutine returns when it starts nothing.
  EXPECT_FALSE(host.StartRoutine(CountFrames(frames)) == RoutineId{}) << "a new one may start";
  object.SetActive(false);
  EXPECT_EQ(host.StartRoutine(CountFrames(frames)), RoutineId{}) << "an inactive host runs nothing";
}

TEST_F(ComponentTest, RoutineStopsWhenAParentOfItsHostIsDeactivated) {
  Object& parent = scene.CreateObject("parent");
  Caller& host = parent.CreateChild("child").AddComponent<Caller>();
  int frames = 0;
  const RoutineId id = host.StartRoutine(CountFrames(frames));
  // The host's own object keeps its active flag; being inactive through its parent is enough to
  // end the routine.
  parent.SetActive(false);
  EXPECT_FALSE(engine.scheduler().IsRunning(id));
}

// A routine written as a member of one component (the bomb) and started on another (the car).
class Bomb : public Component {
 public:
  // The loop uses its parameters and no member of Bomb. `this` is a plain pointer in a coroutine,
  // so reading a member after a wait would touch a destroyed object once the bomb is gone.
  // `target` is taken by value, so the handle is stored with the routine.
  Routine Countdown(Handle<Caller> target, int& ticks) {
    for (;;) {
      co_await Wait(0.1f);
      ++ticks;
      // get() is checked after each wait, since the target may have been destroyed in the
      // meantime.
      if (Caller* car = target.get()) car->Ping();
    }
  }
};

TEST_F(ComponentTest, RoutineOfOneComponentStartedOnAnotherLivesAndDiesWithTheHost) {
  Object& carObject = scene.CreateObject("car");
  Caller& car = carObject.AddComponent<Caller>();
  Object& bombObject = scene.CreateObject("bomb");
  Bomb& bomb = bombObject.AddComponent<Bomb>();
  int ticks = 0;
  // The bomb supplies the code, but the component that StartRoutine is called on becomes the host
  // and decides how long the routine lives.
  const RoutineId id = car.StartRoutine(bomb.Countdown(car, ticks));

  Destroy(bombObject);
  // Each 0.1 s frame completes one 0.1 s wait, so three frames give three ticks and three pings.
  for (int i = 0; i < 3; ++i) engine.RunFrame(0.1f);
  EXPECT_EQ(ticks, 3) << "the component that wrote it is gone; the host still runs it";
  EXPECT_EQ(car.pings, 3);

  Destroy(carObject);
  EXPECT_FALSE(engine.scheduler().IsRunning(id)) << "stops at once with its host";
  engine.RunFrame(0.1f);
  EXPECT_EQ(ticks, 3);
}

TEST_F(ComponentTest, StopRoutineAndStopAllRoutinesEndOnlyTheirOwn) {
  Object& object = scene.CreateObject("o");
  Caller& first = object.AddComponent<Caller>();
  Caller& second = object.AddComponent<Caller>();
  int a = 0, b = 0, c = 0;
  const RoutineId ra = first.StartRoutine(CountFrames(a));
  const RoutineId rb = first.StartRoutine(CountFrames(b));
  const RoutineId rc = second.StartRoutine(CountFrames(c));
  first.StopRoutine(ra);
  engine.RunFrame(kFrame);
  // `a` keeps the count from its start, while `b` gains one from the frame.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // Ends the routines of this component and not those of the whole object: `second` sits on the
  // same object, and its `c` goes on to 1 + 2 = 3.
  first.StopAllRoutines();
  engine.RunFrame(kFrame);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_FALSE(engine.scheduler().IsRunning(rb));
  EXPECT_TRUE(engine.scheduler().IsRunning(rc));
}

}  // namespace
}  // namespace engine
