// Loading scenes at the end of the frame, asynchronously, and keeping objects across loads.

#include "engine/scene/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "tests/engine/object/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

// One fixed step long, so a frame brings exactly one FixedUpdate and the journals stay
// predictable.
constexpr float kFrame = 0.02f;

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    // Each scene holds one object named after it, with a recorder of the same name.
    std::vector<SceneDefinition> list;
    // The position in this list is the build index: splash is 0, gameScene 1 and MainMenu 2. The
    // lambda keeps only the pointer to the name, which is fine for string literals because they
    // live as long as the program.
    for (const char* name : {"splash", "gameScene", "MainMenu"}) {
      list.push_back({name, [this, name](Scene& scene) {
                        scene.CreateObject(name).AddComponent<Recorder>(journal, name);
                      }});
    }
    scenes().SetBuildList(std::move(list));
    // Collects the names from the "scene" log events, so the tests can tell which loads were
    // carried out and in what order.
    events = Log::Listen([this](const nlohmann::json& event) {
      if (event["ev"] == "scene") loaded.push_back(event["name"]);
    });
  }
  SceneManager& scenes() { return engine.scenes(); }
  std::string active() { return scenes().activeScene() ? scenes().activeScene()->name() : "none"; }

  Journal journal;  // outlives the engine: scenes torn down with it still write here
  Engine engine;
  std::vector<std::string> loaded;
  // Declared after the list its listener writes to, so it is destroyed before that list.
  Log::Subscription events;
};

TEST_F(SceneManagerTest, LoadByNameOrIndexHappensAtTheEndOfTheFrameAndReplacesTheScene) {
  EXPECT_EQ(scenes().activeScene(), nullptr);
  scenes().LoadScene("gameScene");
  EXPECT_EQ(active(), "none") << "nothing changes until the frame ends";
  engine.RunFrame(kFrame);
  EXPECT_EQ(active(), "gameScene");
  EXPECT_EQ(scenes().activeScene()->buildIndex(), 1);
  // A handle turns false once its object is destroyed. A plain pointer could not be tested for
  // that.
  Handle<Object> old(scenes().activeScene()->Find("gameScene"));
  ASSERT_TRUE(old);

  // Gets the scene's Start out of the way, so the journal checked below holds only the frame of
  // the switch.
  engine.RunFrame(kFrame);
  // Asked for from an Update: the old scene still runs its LateUpdate this frame.
  old->GetComponent<Recorder>()->On("Update", [this](Recorder&) { scenes().LoadScene(2); });
  journal.Clear();
  engine.RunFrame(kFrame);
  EXPECT_EQ(active(), "MainMenu");
  EXPECT_FALSE(old) << "the old scene's objects are gone";
  // The old object is torn down completely before the new one is built. MainMenu has no Start yet,
  // since that waits for the next frame.
  EXPECT_THAT(journal.WithoutFrameCalls(),
              ElementsAre("gameScene.OnDisable", "gameScene.OnDestroy", "MainMenu.Awake", "MainMenu.OnEnable"));
  EXPECT_THAT(journal.Of("gameScene"), ElementsAre("FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
  EXPECT_THAT(loaded, ElementsAre("gameScene", "MainMenu"));
}

TEST_F(SceneManagerTest, ReloadingTheSameSceneBuildsItAnew) {
  scenes().LoadScene("gameScene");
  engine.RunFrame(kFrame);
  // Both builds use the same object name, so only the handle can tell the first object from its
  // replacement.
  Handle<Object> first(scenes().activeScene()->Find("gameScene"));
  scenes().LoadScene("gameScene");
  engine.RunFrame(kFrame);
  EXPECT_FALSE(first);
  EXPECT_NE(scenes().activeScene()->Find("gameScene"), nullptr);
}

// The first frame leaves the operation unfinished and the active scene unchanged; the second
// completes both together. A load by index takes the same two frames.
TEST_F(SceneManagerTest, AsyncLoadFinishesOnALaterFrame) {
  const auto operation = scenes().LoadSceneAsync("MainMenu");
  ASSERT_NE(operation, nullptr);
  EXPECT_FALSE(operation->isDone());
  engine.RunFrame(kFrame);
  EXPECT_FALSE(operation->isDone());
  EXPECT_LT(operation->progress(), 1.0f);
  EXPECT_EQ(active(), "none");
  engine.RunFrame(kFrame);
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(active(), "MainMenu");

  const auto byIndex = scenes().LoadSceneAsync(0);
  engine.RunFrame(kFrame);
  engine.RunFrame(kFrame);
  EXPECT_TRUE(byIndex->isDone());
  EXPECT_EQ(active(), "splash");
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedByNameAndIgnored) {
  scenes().LoadScene("splash");
  engine.RunFrame(kFrame);
  // Opened after the valid load, so it captures what the three bad requests write.
  LogCapture log;
  scenes().LoadScene("Credits");
  scenes().LoadScene(7);
  // With no scene to load there is no operation to wait on, so a caller must check for null before
  // using the result.
  EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
  engine.RunFrame(kFrame);
  EXPECT_TRUE(log.Contains("\"Credits\""));
  EXPECT_TRUE(log.Contains("7"));
  EXPECT_TRUE(log.Contains("\"Nowhere\""));
  EXPECT_EQ(active(), "splash");
  EXPECT_THAT(loaded, ElementsAre("splash"));
  EXPECT_EQ(scenes().BuildIndexOf("Credits"), -1);
  EXPECT_EQ(scenes().BuildIndexOf("MainMenu"), 2);
}

// Only counts. What drives it is attached from outside, so a counter that stops means a delayed
// call or routine was lost.
class Keeper : public Component {
 public:
  void Tick() { ++ticks; }
  int ticks = 0;
  int routineSteps = 0;
};

// Endless, adding one each time it is resumed. It holds a reference to the counter across its
// waits, so the counter must live as long as the routine. Here it belongs to the component that
// runs it.
Routine Steps(int& steps) {
  for (;;) {
    ++steps;
    co_await NextFrame();
  }
}

TEST_F(SceneManagerTest, DontDestroyOnLoadKeepsTheObjectWithItsComponentsRoutinesAndDelayedCalls) {
  scenes().LoadScene("splash");
  engine.RunFrame(kFrame);
  Object& keptObject = scenes().activeScene()->CreateObject("services");
  Object& child = keptObject.CreateChild("child");
  Keeper& keeper = child.AddComponent<Keeper>();
  // Repeats once per frame length, so each frame is worth one tick.
  keeper.InvokeRepeating(&Keeper::Tick, 0.0f, kFrame);
  keeper.StartRoutine(Steps(keeper.routineSteps));
  scenes().DontDestroyOnLoad(child);  // takes its root along
  Handle<Keeper> kept(keeper);
  // The move happens inside the call, before any frame is run.
  EXPECT_EQ(&keptObject.scene(), &scenes().persistentScene());
  EXPECT_EQ(&child.scene(), &scenes().persistentScene());

  scenes().LoadScene("gameScene");
  engine.RunFrame(kFrame);
  // Taken after the load, so the check does not depend on how many calls came before it. Five more
  // frames must then add exactly five to each: a lost call would leave the count short and a
  // doubled one would overshoot.
  const int ticks = keeper.ticks, steps = keeper.routineSteps;
  for (int i = 0; i < 5; ++i) engine.RunFrame(kFrame);
  ASSERT_TRUE(kept);
  EXPECT_EQ(keeper.ticks, ticks + 5);
  EXPECT_EQ(keeper.routineSteps, steps + 5);
  EXPECT_EQ(engine.world().FindObjectOfType<Keeper>(), &keeper);
  EXPECT_EQ(active(), "gameScene");
  EXPECT_EQ(scenes().persistentScene().Find("services"), &keptObject);
}

}  // namespace
}  // namespace engine
