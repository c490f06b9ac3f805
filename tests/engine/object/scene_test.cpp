// Destroying and instantiating: deferred removal, teardown order, handles that go absent.

#include "engine/object/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/runtime/engine.h"
#include "tests/engine/object/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::Recorder;

// The journals expected below hold one FixedUpdate for a frame of this length. Another length
// could change how often it appears in them.
constexpr float kFrame = 0.02f;

// Tests drive the engine frame by frame and then read what the recorders wrote to the journal.
// Members are destroyed from the bottom up, so the scene goes first, while the world it was built
// on and the journal its recorders write to during teardown still exist.
class SceneTest : public ::testing::Test {
 protected:
  // All recorders of a test share one journal, so entries from different objects can be compared
  // in order. The name tells them apart, and the returned reference lets a caller attach a handler
  // in the same statement.
  Recorder& Add(Object& object, const std::string& name) { return object.AddComponent<Recorder>(journal, name); }
  /// Runs frames until every component present has started, then forgets what happened.
  void Settle() {
    engine.RunFrame(kFrame);
    journal.Clear();
  }

  Engine engine;
  Journal journal;
  Scene scene{"test", 0, engine.world()};
};

TEST_F(SceneTest, ObjectDestroyedInItsOwnUpdateGetsNoMoreCallsAndGoesAtTheEndOfTheFrame) {
  Object& doomed = scene.CreateObject("doomed");
  Recorder& first = Add(doomed, "First");
  // Added after First, so its turn in the Update pass comes after the Destroy that First makes.
  // That is why its expected journal has FixedUpdate but no Update.
  Add(doomed, "Second");
  Object& child = doomed.CreateChild("child");
  Add(child, "Child");
  Recorder& witness = Add(scene.CreateObject("witness"), "Witness");
  Settle();
  // Handles are taken while both objects exist. After the frame the references doomed and child
  // must not be used, and only the handles can still be asked.
  Handle<Object> object(doomed), childHandle(child);
  first.On("Update", [](Recorder& r) { Destroy(r.gameObject()); });
  // The witness sits on another object, so it still runs in LateUpdate, after the Destroy and
  // before the removal. It is the only place here that can look at the state between the two.
  witness.On("LateUpdate", [&](Recorder&) {
    EXPECT_TRUE(object) << "still there until the end of the frame";
    EXPECT_EQ(scene.Find("doomed"), nullptr) << "but no longer found by searches";
  });

  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("First"), ElementsAre("FixedUpdate", "Update", "OnDisable", "OnDestroy"));
  EXPECT_THAT(journal.Of("Second"), ElementsAre("FixedUpdate", "OnDisable", "OnDestroy"))
      << "no Update after the Destroy, even later in the same pass";
  EXPECT_THAT(journal.Of("Child"), ElementsAre("FixedUpdate", "OnDisable", "OnDestroy")) << "children go too";
  EXPECT_THAT(journal.Of("Witness"), ElementsAre("FixedUpdate", "Update", "LateUpdate"));
  EXPECT_FALSE(object);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(scene.Find("doomed"), nullptr);

  journal.Clear();
  // An empty handler replaces the old one. Without this the next frame would run the old checks
  // again, and the one that expects the object to be present would fail.
  witness.On("LateUpdate", {});
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("First"), IsEmpty());
}

// Four requests overlap here: the child, its parent twice, and a component of the parent. Each
// recorder must still get one OnDisable and one OnDestroy.
TEST_F(SceneTest, DestroyCalledManyTimesTearsDownOnce) {
  Object& doomed = scene.CreateObject("doomed");
  Object& child = doomed.CreateChild("child");
  Add(doomed, "Parent");
  Add(child, "Child");
  Settle();
  Destroy(child);
  Destroy(doomed);
  Destroy(doomed);
  Destroy(*doomed.GetComponent<Recorder>());
  engine.RunFrame(kFrame);
  // The child was destroyed first, yet the parent's calls are expected first, so the teardown
  // order does not simply repeat the order of the Destroy calls.
  EXPECT_THAT(journal.WithoutFrameCalls(),
              ElementsAre("Parent.OnDisable", "Parent.OnDestroy", "Child.OnDisable", "Child.OnDestroy"));
}

TEST_F(SceneTest, DestroyingAnotherObjectEarlierInTheFrameSkipsItsRemainingCalls) {
  Object& victim = scene.CreateObject("victim");
  // The victim object is older, but the killer's recorder is added before the victim's. The killer
  // therefore has its FixedUpdate first, and the victim gets no frame call at all, not even from
  // the pass already under way.
  Add(scene.CreateObject("killer"), "Killer").On("FixedUpdate", [&](Recorder&) { Destroy(victim); });
  Add(victim, "Victim");
  Settle();
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("Victim"), ElementsAre("OnDisable", "OnDestroy"));
}

TEST_F(SceneTest, DestroyingAComponentRemovesOnlyItAtTheEndOfTheFrame) {
  Object& object = scene.CreateObject("o");
  Recorder& goes = Add(object, "Goes");
  Add(object, "Stays");
  Settle();
  Handle<Recorder> handle(goes);

  Destroy(goes);
  EXPECT_TRUE(handle) << "removal waits for the end of the frame";
  // The component stops counting as active at once, although its handle still finds it. OnDisable
  // itself comes later, with the removal.
  EXPECT_FALSE(goes.isActiveAndEnabled());
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("Goes"), ElementsAre("OnDisable", "OnDestroy"));
  EXPECT_THAT(journal.Of("Stays"), ElementsAre("FixedUpdate", "Update", "LateUpdate"));
  EXPECT_FALSE(handle);
  // An assertion rather than an expectation, since the next line dereferences the component that
  // is left.
  ASSERT_EQ(object.componentCount(), 1u);
  EXPECT_EQ(object.GetComponent<Recorder>()->name(), "Stays");
}

TEST_F(SceneTest, DestroyedComponentGetsNoCallsWhenItsObjectIsDeactivatedBeforeItGoes) {
  Object& object = scene.CreateObject("o");
  Recorder& goes = Add(object, "Goes");
  Settle();
  Destroy(goes);
  // Deactivating an object normally sends OnDisable right away. This component is already waiting
  // for removal, so the call must be held back until the end of the frame and then made once, not
  // twice.
  object.SetActive(false);
  EXPECT_THAT(journal.Of("Goes"), IsEmpty());
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("Goes"), ElementsAre("OnDisable", "OnDestroy"));
}

TEST_F(SceneTest, ObjectDestroyedBeforeItStartsGetsOnlyTeardown) {
  Object& object = scene.CreateObject("o");
  // Adding a component to an active object runs Awake and OnEnable at once, before any frame.
  // There is no Settle here, so Start and the frame calls have not happened when Destroy is
  // called, and they must not follow.
  Add(object, "Brief");
  Destroy(object);
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("Brief"), ElementsAre("Awake", "OnEnable", "OnDisable", "OnDestroy"));
}

TEST_F(SceneTest, InactiveObjectDestroyedNeverAwokenGetsNoCalls) {
  Object& object = scene.CreateObject("o");
  // This must come before the recorder is added, because adding to an active object would awaken
  // it. A component that never had Awake gets no OnDisable or OnDestroy either.
  object.SetActive(false);
  Add(object, "Sleeper");
  Destroy(object);
  engine.RunFrame(kFrame);
  EXPECT_THAT(journal.Of("Sleeper"), IsEmpty());
}

TEST_F(SceneTest, TeardownMayDestroyOthersAndTheyGoInTheSameFrame) {
  Object& other = scene.CreateObject("other");
  Add(other, "Other");
  Object& first = scene.CreateObject("first");
  // The handler runs during the removal at the end of the frame, so the request for the other
  // object arrives while removal is already under way. It has to be carried out in this same
  // frame, not left for the next.
  Add(first, "First").On("OnDestroy", [&](Recorder&) { Destroy(other); });
  Settle();
  Handle<Object> otherHandle(other);
  Destroy(first);
  engine.RunFrame(kFrame);
  EXPECT_FALSE(otherHandle);
  // The other object was not yet destroyed during the passes, so it has its complete set of frame
  // calls before teardown.
  EXPECT_THAT(journal.Of("Other"), ElementsAre("FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
}

// A static "instance" as the game keeps one: set in Awake, read by anyone, absent once destroyed.
class Director : public Component {
 public:
  // Static, so it outlives every scene and keeps its value between objects. Nothing here resets
  // it: the handle itself has to report that its target is gone.
  static inline Handle<Director> instance;
  void Awake() override { instance = this; }
};

TEST_F(SceneTest, StaticInstanceHandleReadsAbsentOnceItsObjectIsDestroyed) {
  Object& object = scene.CreateObject("director");
  object.AddComponent<Director>();
  // No frame has run yet. Awake set the handle inside AddComponent.
  ASSERT_NE(Director::instance.get(), nullptr);
  Destroy(object);
  EXPECT_NE(Director::instance.get(), nullptr) << "until the end of the frame";
  engine.RunFrame(kFrame);
  EXPECT_EQ(Director::instance.get(), nullptr);

  // A new object must not be reached through the stale handle, even if it takes the same slot.
  scene.CreateObject("again");
  EXPECT_EQ(Director::instance.get(), nullptr);
  // The Awake of the new director overwrites the stale handle, which makes it readable again.
  scene.CreateObject("director").AddComponent<Director>();
  EXPECT_NE(Director::instance.get(), nullptr);
}

TEST_F(SceneTest, UnloadingASceneTearsDownItsObjectsAndTheirHandlesGoAbsent) {
  // Declared outside the block so that it outlives the scene and can be asked after the scene is
  // gone.
  Handle<Object> kept;
  {
    Scene doomedScene("doomed", 1, engine.world());
    Object& object = doomedScene.CreateObject("o");
    Add(object, "Dweller");
    kept = object;
    engine.RunFrame(kFrame);
    journal.Clear();
  }
  // No frame runs after the block, so the end of the scene alone must do the teardown and clear
  // the handle.
  EXPECT_FALSE(kept);
  EXPECT_THAT(journal.Of("Dweller"), ElementsAre("OnDisable", "OnDestroy"));
}

TEST_F(SceneTest, InstantiateBuildsAWholeCopyEachTimeUnderAParentKeepingLocalPlacement) {
  const Prefab prefab("Coin", [&](Object& root) {
    root.transform().SetLocalPosition({1, 0, 0});
    Add(root, "Coin");
    Object& shine = root.CreateChild("shine");
    shine.transform().SetLocalPosition({0, 2, 0});
    Add(shine, "Shine");
  });
  Object& parent = scene.CreateObject("parent");
  parent.transform().SetPosition({10, 10, 0});

  Object& copy = Instantiate(prefab, parent);
  EXPECT_EQ(copy.name(), "Coin");
  EXPECT_EQ(copy.parent(), &parent);
  // The prefab's own offset (1, 0, 0) counts as local to the parent at (10, 10, 0), giving (11,
  // 10, 0). The shine adds (0, 2, 0) to that and lands at (11, 12, 0).
  EXPECT_EQ(copy.transform().position(), Vec3(11, 10, 0));
  EXPECT_EQ(copy.FindChild("shine")->transform().position(), Vec3(11, 12, 0));
  EXPECT_THAT(journal.entries, ElementsAre("Coin.Awake", "Coin.OnEnable", "Shine.Awake", "Shine.OnEnable"));

  // A given position replaces the prefab's own, so x is -5 and not -4.
  Object& second = scene.Instantiate(prefab, Vec3(-5, 0, 0));
  EXPECT_EQ(second.parent(), nullptr);
  EXPECT_EQ(second.transform().position(), Vec3(-5, 0, 0));
  EXPECT_NE(second.FindChild("shine"), copy.FindChild("shine"));
  // Two recorders for each of the two copies make four, and the parent has none.
  EXPECT_EQ(scene.world().FindObjectsOfType<Recorder>().size(), 4u);
}

TEST_F(SceneTest, InstantiatedAtAPositionAwakesAlreadyInPlace) {
  Vec3 seen{0.0f};
  const Prefab prefab("Probe", [&](Object& root) {
    // The handler is attached only after Add has returned. It can see Awake only if awakening
    // waits until the prefab is completely built; otherwise seen would stay at zero and the check
    // would fail.
    Add(root, "Probe").On("Awake", [&](Recorder& r) { seen = r.transform().position(); });
  });
  scene.Instantiate(prefab, Vec3(3, 4, 0));
  EXPECT_EQ(seen, Vec3(3, 4, 0));
}

TEST_F(SceneTest, SearchesSkipInactiveAndDestroyedObjectsUnlessAskedToIncludeInactive) {
  Object& shown = scene.CreateObject("shown");
  shown.SetTag("Coin");
  Object& hidden = scene.CreateObject("hidden");
  hidden.SetTag("Coin");
  // This is the only recorder in the test. Its own object is active but its parent is not, so the
  // searches must judge by the whole chain of parents.
  Add(hidden.CreateChild("deep"), "Deep");
  hidden.SetActive(false);
  Object& gone = scene.CreateObject("gone");
  gone.SetTag("Coin");
  Destroy(gone);

  EXPECT_EQ(scene.FindWithTag("Coin"), &shown);
  EXPECT_THAT(scene.FindGameObjectsWithTag("Coin"), ElementsAre(&shown));
  EXPECT_EQ(scene.Find("hidden"), nullptr);
  EXPECT_EQ(engine.world().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(engine.world().FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(hidden.GetComponentInChildren<Recorder>(true)->name(), "Deep");
}

// A component class with a second interface before its Component part, so that each kind of
// search answer sits at another address than the component's.
struct Listener {
  virtual ~Listener() = default;
  // The base answers 1 and Wheel answers 2, so the value shows whether a call through a Listener
  // pointer reached the Wheel.
  virtual int heard() const { return 1; }
};
struct Body : Component {};
// Listener comes first, so the Body and Component part lies at an offset inside the Wheel. A plain
// reuse of the component's address would be wrong for some of the classes searched for.
struct Wheel : Listener, Body {
  int heard() const override { return 2; }
};

TEST_F(SceneTest, SearchesAnswerWithTheAddressDynamicCastGivesForTheClassItsBaseAndASecondBase) {
  Object& car = scene.CreateObject("car");
  Add(car, "Driver");
  Wheel& wheel = car.AddComponent<Wheel>();
  // A plain Body after the Wheel, which is a Body too: GetComponent must answer with the earlier
  // one, and GetComponents must count both.
  car.AddComponent<Body>();
  // Twice each: the first look and the remembered answer must agree.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(car.GetComponent<Wheel>(), &wheel);
    EXPECT_EQ(car.GetComponent<Body>(), static_cast<Body*>(&wheel));
    ASSERT_EQ(car.GetComponent<Listener>(), static_cast<Listener*>(&wheel));
    EXPECT_EQ(car.GetComponent<Listener>()->heard(), 2);
    EXPECT_EQ(car.GetComponents<Body>().size(), 2u);
    EXPECT_EQ(car.GetComponent<Recorder>()->name(), "Driver");
    // An object without a Wheel must answer null, also in the second round, when an answer for the
    // car may already be remembered.
    EXPECT_EQ(scene.CreateObject("empty").GetComponent<Wheel>(), nullptr);
  }
}

}  // namespace
}  // namespace engine
