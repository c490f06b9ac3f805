/*
 * Checks Input as a frame-by-frame view of injected events. Inject calls queue events, Sample
 * applies the queue in order, and the getters then answer for that frame until the next Sample.
 * The tests fix how edges and held state combine when several events fall into one frame, and how
 * keys and several fingers behave. The last test takes the same path through a running Engine,
 * where sampling has to come before Update.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

struct PointerCase {
  // Used as the suffix of the generated test name, so it must be unique and made of letters,
  // digits and underscores.
  std::string name;
  bool heldBefore;  ///< the pointer was down at the end of the previous frame
  // Injected in this order ahead of a single Sample, so they all belong to one frame.
  std::vector<std::function<void(Input&)>> events;
  // Expected after that Sample: `down` and `up` tell whether an edge occurred during the frame,
  // `held` is the state at its end. They are independent, so all three can be true.
  bool down, up, held;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class PointerFrameTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerFrameTest, OneSampleShowsEveryEdgeOfTheFrame) {
  const PointerCase& c = GetParam();
  Input input;
  // The earlier press gets a Sample of its own, which uses up its down edge; otherwise that edge
  // would show in the frame under test.
  if (c.heldBefore) {
    input.InjectPointerDown({1, 1});
    input.Sample();
  }
  for (const auto& event : c.events) event(input);
  input.Sample();
  EXPECT_EQ(input.GetMouseButtonDown(0), c.down);
  EXPECT_EQ(input.GetMouseButtonUp(0), c.up);
  EXPECT_EQ(input.GetMouseButton(0), c.held);
  EXPECT_FALSE(input.GetMouseButtonDown(1)) << "only the primary pointer exists";
}

const auto kDown = [](Input& in) { in.InjectPointerDown({10, 20}); };
const auto kMove = [](Input& in) { in.InjectPointerMove({30, 40}); };
const auto kUp = [](Input& in) { in.InjectPointerUp({50, 60}); };

// Order within a frame matters. Down then up leaves both edges set and nothing held, while up then
// down on a held pointer sets the same edges and ends held. An event that does not change the
// state, such as a release with nothing down or a press while held, makes no edge.
INSTANTIATE_TEST_SUITE_P(
    Input, PointerFrameTest,
    ::testing::Values(PointerCase{"Nothing", false, {}, false, false, false},
                      PointerCase{"Press", false, {kDown}, true, false, true},
                      PointerCase{"PressAndReleaseInOneFrame", false, {kDown, kMove, kUp}, true, true, false},
                      PointerCase{"StillHeld", true, {kMove}, false, false, true},
                      PointerCase{"Release", true, {kUp}, false, true, false},
                      PointerCase{"ReleaseAndPressAgain", true, {kUp, kDown}, true, true, true},
                      PointerCase{"StrayReleaseIsIgnored", false, {kUp}, false, false, false},
                      PointerCase{"SecondPressWhileHeldIsNotNew", true, {kDown}, false, false, true}),
    [](const auto& info) { return info.param.name; });

TEST(Input, EventsWaitForTheNextSampleAndEdgesLastOneFrame) {
  Input input;
  input.InjectPointerDown({10, 20});
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "not before the frame samples";
  input.Sample();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  input.InjectPointerMove({15, 25});
  input.Sample();
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "a press shows for one frame only";
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), Vec2(15, 25));
  input.InjectPointerUp({18, 28});
  input.Sample();
  // No move was injected after (15, 25), so the release itself must carry the pointer to (18, 28).
  EXPECT_EQ(input.mousePosition(), Vec2(18, 28)) << "the position stays where it was released";
}

TEST(Input, KeysAreCaseInsensitiveAndAPressShowsDownAndUpTogether) {
  Input input;
  // InjectKeyPress presses and releases within one frame, so both edges show and the key does not
  // count as held. InjectKeyDown leaves its key held until it is released.
  input.InjectKeyPress("Escape");
  input.InjectKeyDown("Space");
  input.Sample();
  EXPECT_TRUE(input.GetKeyDown("escape"));
  EXPECT_TRUE(input.GetKeyUp("ESCAPE"));
  EXPECT_FALSE(input.GetKey("escape"));
  EXPECT_TRUE(input.GetKeyDown("space"));
  EXPECT_TRUE(input.GetKey("space"));
  // A Sample with nothing queued still matters: it clears the edges of the last frame and keeps
  // the held keys.
  input.Sample();
  EXPECT_FALSE(input.GetKeyDown("space"));
  EXPECT_TRUE(input.GetKey("space"));
  EXPECT_FALSE(input.GetKeyUp("escape"));
}

TEST(Input, OnlyTheFirstFingerDownDrivesThePointer) {
  Input input;
  input.InjectFingerDown(7, {10, 10});
  input.InjectFingerDown(8, {90, 90});  // a second finger lands while the first is down
  input.Sample();
  EXPECT_EQ(input.mousePosition(), Vec2(10, 10));
  // These events come from finger 8 while finger 7 owns the pointer. If they counted, the drag
  // would end and the button would read as released.
  input.InjectFingerMove(8, {80, 80});
  input.InjectFingerUp(8, {80, 80});
  input.InjectFingerMove(7, {20, 20});
  input.Sample();
  EXPECT_TRUE(input.GetMouseButton(0)) << "lifting the second finger does not end the first one's drag";
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), Vec2(20, 20));
  // Finger 7 has to lift before finger 8 lands for the hand-over to happen. Both fall into one
  // Sample, so it shows an up and a down edge, with the position of the later event.
  input.InjectFingerUp(7, {25, 25});
  input.InjectFingerDown(8, {60, 60});  // once it lifts, the next finger down takes over
  input.Sample();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), Vec2(60, 60));
}

TEST(Input, TheEngineSamplesInjectedInputBeforeUpdate) {
  struct Probe : Component {
    bool sawPress = false;
    // Latched, because the down edge lasts for one frame and the check comes after the frame has
    // run.
    void Update() override { sawPress = sawPress || services().Get<Input>().GetMouseButtonDown(0); }
  };
  Engine engine;
  InstallInput(engine);
  Probe* probe = nullptr;
  engine.scenes().SetBuildList({{"s", [&](Scene& scene) { probe = &scene.CreateObject("probe").AddComponent<Probe>(); }}});
  engine.scenes().LoadScene("s");
  engine.RunFrame(1.0f / 60);
  // Injected between frames, so the second RunFrame is the one that samples it. If sampling came
  // after Update there, the probe would miss the press.
  engine.services().Get<Input>().InjectPointerDown({5, 5});
  engine.RunFrame(1.0f / 60);
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->sawPress);
}

}  // namespace
}  // namespace engine
