// The frame loop: the order of the phases, fixed steps and game time.

#include "engine/runtime/engine.h"

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

/// Notes every subsystem hook in a shared list.
class PhaseSubsystem : public Subsystem {
 public:
  // Keeps a reference, not a copy, so the test reads the notes of a subsystem it has already
  // handed over to the engine.
  explicit PhaseSubsystem(std::vector<std::string>& phases) : phases_(phases) {}
  // std::to_string writes six decimals, so 0.02f becomes "0.020000" and its first four characters
  // leave "0.02". Float noise further along never reaches the expected lists.
  void FixedStep(float seconds) override { phases_.push_back("FixedStep " + std::to_string(seconds).substr(0, 4)); }
  void BeginFrame() override { phases_.push_back("BeginFrame"); }
  void Render() override { phases_.push_back("Render"); }
  void EndFrame() override { phases_.push_back("EndFrame"); }
  void SceneLoaded(Scene& scene) override { phases_.push_back("SceneLoaded " + scene.name()); }
  void AppFocus(bool hasFocus) override { phases_.push_back(hasFocus ? "AppFocus on" : "AppFocus off"); }
  void AppPause(bool paused) override { phases_.push_back(paused ? "AppPause on" : "AppPause off"); }
  void AppQuit() override { phases_.push_back("AppQuit"); }

 private:
  // Borrowed from the test, which declares the list before the engine. The engine is then
  // destroyed first, and a hook called during its teardown still has a list to write to.
  std::vector<std::string>& phases_;
};

/// Notes only the start of each frame.
class FrameStartNoter : public Subsystem {
 public:
  explicit FrameStartNoter(std::vector<std::string>& phases) : phases_(phases) {}
  void BeginFrame() override { phases_.push_back("BeginFrame"); }

 protected:
  // Protected so that the derived noter writes into the same list, which keeps both classes' calls
  // in one order.
  std::vector<std::string>& phases_;
};
/// Adds the render to what its base notes, and nothing can override more.
class FrameStartAndRenderNoter final : public FrameStartNoter {
 public:
  using FrameStartNoter::FrameStartNoter;
  // BeginFrame stays inherited, so this class has one hook from its base and one of its own. An
  // engine that looked only at the most derived class would miss the first.
  void Render() override { phases_.push_back("Render"); }
};

/// Notes its own calls, and once started drives one of everything the frame runs.
class PhaseComponent : public Component {
 public:
  explicit PhaseComponent(std::vector<std::string>& phases) : phases_(phases) {}
  // The delayed call has no delay, so it lands in the same frame as Start. The tween lasts 10
  // seconds, far longer than the frames of 0.02 s these tests run, so it is still going in each
  // frame they check.
  void Start() override {
    phases_.push_back("Start");
    Invoke(&PhaseComponent::Delayed, 0.0f);
    StartRoutine(Routine());
    world().services().Get<Tweens>().Value(gameObject(), 10.0f, [this](float) { phases_.push_back("Tween"); });
  }
  void FixedUpdate() override { phases_.push_back("FixedUpdate"); }
  void Update() override { phases_.push_back("Update"); }
  void LateUpdate() override { phases_.push_back("LateUpdate"); }
  void OnDestroy() override { phases_.push_back("OnDestroy"); }
  void OnApplicationFocus(bool hasFocus) override { phases_.push_back(hasFocus ? "Focus on" : "Focus off"); }
  void OnApplicationPause(bool paused) override { phases_.push_back(paused ? "Pause on" : "Pause off"); }
  void Delayed() { phases_.push_back("Invoke"); }
  // The return type needs its namespace because the method's own name hides it inside the class.
  // The wait puts the note off by a frame: "Routine" is absent from the frame that runs Start and
  // appears in the next one.
  engine::Routine Routine() {
    co_await NextFrame();
    phases_.push_back("Routine");
  }

 private:
  std::vector<std::string>& phases_;
};

// Three frames show the life of one object: built late in the first, started and updated in the
// second, destroyed in the third. Fixed steps come before Start, so the component gets no
// FixedUpdate in the second frame although a step is run.
TEST(Engine, FrameRunsItsPhasesInOrder) {
  std::vector<std::string> phases;
  Engine engine;
  engine.AddSubsystem(std::make_unique<PhaseSubsystem>(phases));
  // This function runs when the scene is loaded, not here. The component shares the subsystem's
  // list, so the calls of both are checked as one sequence.
  engine.scenes().SetBuildList({{"level", [&](Scene& scene) {
                                   scene.CreateObject("o").AddComponent<PhaseComponent>(phases);
                                 }}});
  // Only a request: "SceneLoaded level" is noted after Render and before EndFrame, which is why
  // the first frame has no component calls.
  engine.scenes().LoadScene("level");
  engine.RunFrame(0.02f);
  EXPECT_THAT(phases, ElementsAre("FixedStep 0.02", "BeginFrame", "Render", "SceneLoaded level", "EndFrame"));

  phases.clear();
  engine.RunFrame(0.02f);
  EXPECT_THAT(phases, ElementsAre("FixedStep 0.02", "BeginFrame", "Start", "Update", "Invoke", "Tween",
                                  "LateUpdate", "Render", "EndFrame"));
  phases.clear();
  // Called between frames, yet OnDestroy waits until after the next Render. The object gets no
  // Update in that frame.
  Destroy(*engine.scenes().activeScene()->Find("o"));
  engine.RunFrame(0.02f);
  EXPECT_THAT(phases, ElementsAre("FixedStep 0.02", "BeginFrame", "Render", "OnDestroy", "EndFrame"))
      << "a destroyed object's routine and tweens stop at once";
}

// Each hook goes round the subsystems in the order they were added before the next hook begins.
// Both noters therefore write BeginFrame first, and the single Render comes from the one class
// that overrides it.
TEST(Engine, ASubsystemIsCalledForEveryHookItsClassOrABaseOverrides) {
  std::vector<std::string> phases;
  Engine engine;
  engine.AddSubsystem(std::make_unique<FrameStartAndRenderNoter>(phases));
  engine.AddSubsystem(std::make_unique<FrameStartNoter>(phases));
  engine.RunFrame(0.02f);
  EXPECT_THAT(phases, ElementsAre("BeginFrame", "BeginFrame", "Render"));
}

TEST(Engine, RoutinesRunAfterDelayedCallsAndBeforeTweens) {
  std::vector<std::string> phases;
  Engine engine;
  // Built straight on the engine's world instead of through the scene manager, so its objects take
  // part from the first frame. Declared after the engine, it is destroyed before the world it
  // refers to.
  Scene scene("test", 0, engine.world());
  scene.CreateObject("o").AddComponent<PhaseComponent>(phases);
  engine.RunFrame(0.02f);
  // The first frame holds Start and the one-shot delayed call. Dropping it leaves a steady frame
  // in which the routine's wait is over. With no noting subsystem added, the list holds component
  // calls only.
  phases.clear();
  engine.RunFrame(0.02f);
  EXPECT_THAT(phases, ElementsAre("FixedUpdate", "Update", "Routine", "Tween", "LateUpdate"));
}

// No frame is run, so the notifications are delivered inside the Notify calls, even to a component
// that has not had its Start. Components hear of a change before subsystems do.
TEST(Engine, AppNotificationsReachActiveComponentsAndSubsystems) {
  std::vector<std::string> phases;
  Engine engine;
  engine.AddSubsystem(std::make_unique<PhaseSubsystem>(phases));
  Scene scene("test", 0, engine.world());
  scene.CreateObject("o").AddComponent<PhaseComponent>(phases);
  // If the inactive object were told as well, "Focus off" and "Pause on" would each appear twice.
  scene.CreateObject("hidden").AddComponent<PhaseComponent>(phases).gameObject().SetActive(false);
  engine.NotifyFocus(false);
  engine.NotifyPause(true);
  engine.NotifyQuit();
  EXPECT_THAT(phases, ElementsAre("Focus off", "AppFocus off", "Pause on", "AppPause on", "AppQuit"));
}

// 0.02 s fixed steps in game time: their count follows the game time that has passed, never more
// than a set number in one long frame, and none while time stands still.
struct StepCase {
  const char* name;
  // Real seconds handed to RunFrame, before the time scale is applied.
  float frameSeconds;
  float timeScale;
  int frames;
  // The total over the whole run, not a number per frame.
  int expectedSteps;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class FixedSteps : public ::testing::TestWithParam<StepCase> {};

// The steps are counted by their text, so a step of another length would not match and the count
// would come out too low.
TEST_P(FixedSteps, CountFollowsGameTime) {
  const StepCase& c = GetParam();
  std::vector<std::string> phases;
  Engine engine;
  engine.AddSubsystem(std::make_unique<PhaseSubsystem>(phases));
  engine.time().timeScale = c.timeScale;
  for (int i = 0; i < c.frames; ++i) engine.RunFrame(c.frameSeconds);
  EXPECT_EQ(std::count(phases.begin(), phases.end(), "FixedStep 0.02"), c.expectedSteps);
}

// The expected counts are game seconds divided by 0.02: 60 frames of 1/60 s make 1 s and 50 steps,
// and half speed makes 0.5 s and 25. Four frames of 0.05 s hold 2.5 steps each, so the remainder
// must carry over to reach 10. One frame of 1 s would hold 50 steps and is cut to the engine's
// limit. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rates, FixedSteps,
    ::testing::Values(StepCase{"SixtyFramesASecond", 1.0f / 60.0f, 1.0f, 60, 50},
                      StepCase{"TenSecondsAtSixty", 1.0f / 60.0f, 1.0f, 600, 500},
                      StepCase{"OneStepPerFrameAtFifty", 0.02f, 1.0f, 250, 250},
                      StepCase{"SlowFramesCatchUp", 0.05f, 1.0f, 4, 10},
                      StepCase{"HalfSpeed", 1.0f / 60.0f, 0.5f, 60, 25},
                      StepCase{"TimeScaleZeroRunsNone", 1.0f / 60.0f, 0.0f, 60, 0},
                      StepCase{"LongFrameIsClamped", 1.0f, 1.0f, 1, Engine::kMaxFixedStepsPerFrame}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Engine, FixedUpdateSeesTheFixedStepAsItsDeltaTime) {
  struct Probe : Component {
    // Reads the time through the services, as a component in the game would, while the step is
    // still running.
    void FixedUpdate() override {
      const Time& time = services().Get<Time>();
      EXPECT_TRUE(time.inFixedStep);
      EXPECT_FLOAT_EQ(time.deltaTime, Time::kFixedDeltaTime);
      ++steps;
    }
    int steps = 0;
  };
  Engine engine;
  Scene scene("test", 0, engine.world());
  Probe& probe = scene.CreateObject("o").AddComponent<Probe>();
  for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);
  // Guards against an empty pass: the checks inside the probe count for nothing unless a step has
  // run. Ten frames of 1/60 s make about 0.17 s, enough for several.
  EXPECT_GT(probe.steps, 0);
  EXPECT_FALSE(engine.time().inFixedStep);
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 1.0f / 60.0f) << "the frame's own delta is back afterwards";
}

TEST(Engine, FramesStillRunAtTimeScaleZeroWithoutFixedSteps) {
  std::vector<std::string> phases;
  Engine engine;
  engine.AddSubsystem(std::make_unique<PhaseSubsystem>(phases));
  Scene scene("test", 0, engine.world());
  scene.CreateObject("o").AddComponent<PhaseComponent>(phases);
  engine.time().timeScale = 0.0f;
  // Lets Start run and the routine begin its wait, so that the next frame is the one in which it
  // resumes.
  engine.RunFrame(0.02f);
  phases.clear();
  engine.RunFrame(0.02f);
  EXPECT_THAT(phases, IsSupersetOf({"BeginFrame", "Update", "LateUpdate", "Render", "EndFrame"}));
  EXPECT_THAT(phases, Contains("Routine")) << "a one-frame wait counts frames, not game time";
  // "Fixed" matches both the subsystem's FixedStep and the component's FixedUpdate.
  EXPECT_THAT(phases, Not(Contains(HasSubstr("Fixed"))));
}

// The first frame adds 0.5 s to both clocks. The second adds it to the unscaled clock alone,
// giving 0.5 and 1.0, and still counts as a frame. These sums are exact in binary, so the doubles
// can be compared closely.
TEST(Engine, GameTimeIsScaledAndUnscaledTimeIsNot) {
  Engine engine;
  engine.RunFrame(0.5f);
  engine.time().timeScale = 0.0f;
  engine.RunFrame(0.5f);
  EXPECT_DOUBLE_EQ(engine.time().time, 0.5);
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.0f);
  EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 1.0);
  EXPECT_EQ(engine.time().frameCount, 2u);
}

TEST(Engine, GameTimeStandsStillWhileTheAppIsPausedAndTheGamesOwnScaleIsKept) {
  std::vector<std::string> phases;
  Engine engine;
  engine.AddSubsystem(std::make_unique<PhaseSubsystem>(phases));
  Scene scene("test", 0, engine.world());
  scene.CreateObject("o").AddComponent<PhaseComponent>(phases);
  engine.RunFrame(0.02f);
  engine.NotifyPause(true);
  phases.clear();
  engine.RunFrame(0.02f);
  // The clocks are doubles fed with float seconds, so they are narrowed before being compared with
  // float literals.
  EXPECT_FLOAT_EQ(static_cast<float>(engine.time().time), 0.02f);
  EXPECT_FLOAT_EQ(static_cast<float>(engine.time().unscaledTime), 0.04f) << "a full-screen ad plays on in unscaled time";
  EXPECT_THAT(phases, Contains("Update"));
  EXPECT_THAT(phases, Not(Contains(HasSubstr("Fixed"))));
  // The standstill does not come from writing zero into timeScale, so a scale chosen by the game
  // survives the pause.
  EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);

  engine.NotifyPause(false);
  phases.clear();
  engine.RunFrame(0.02f);
  // Game time goes on from 0.02 to 0.04. The 0.02 s that passed during the pause is not made up.
  EXPECT_FLOAT_EQ(static_cast<float>(engine.time().time), 0.04f);
  EXPECT_THAT(phases, Contains("FixedUpdate"));
}

TEST(Engine, CurrentIsTheNewestLiveEngine) {
  Engine outer;
  EXPECT_EQ(Engine::current(), &outer);
  {
    Engine inner;
    EXPECT_EQ(Engine::current(), &inner);
  }
  // Destroying the inner engine hands the role back to the one before it instead of leaving none.
  EXPECT_EQ(Engine::current(), &outer);
}

}  // namespace
}  // namespace engine
