// Tweens in the frame: game time, cycles, callbacks, pausing, cancelling and their object's end.

#include "engine/tween/tweens.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

class TweensTest : public ::testing::Test {
 protected:
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
  }
  // Returns the tween itself so that a test can chain its settings and callback.
  Tween& Track(float from, float to, float duration) {
    return tweens().Float(object, from, to, duration, [this](float v) { value = v; });
  }
  Tweens& tweens() { return engine.tweens(); }

  // The scene is built from the engine's world and the object from the scene, so these three must
  // stay in this order.
  Engine engine;
  Scene scene{"test", 0, engine.world()};
  Object& object = scene.CreateObject("o");
  // Outside the range of the tweens here, so -1 means that no tween has written to it yet.
  float value = -1.0f;
  int completions = 0;
};

TEST_F(TweensTest, FloatTweenReachesItsEndOnTimeAndCompletesOnce) {
  Track(0, 10, 0.5f).OnComplete([this] { ++completions; });
  Frames(2);
  // 0.2 s of 0.5 s is 40% of the way from 0 to 10.
  EXPECT_NEAR(value, 4.0f, 1e-4f);
  EXPECT_EQ(completions, 0);
  Frames(3);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens().IsTweening(object));
  Frames(5);
  EXPECT_EQ(completions, 1);
}

// Ping-pong runs forth and back; counted runs end where their last run ends.
struct PingPongCase {
  const char* name;
  int runs;
  float frameSeconds;
  std::vector<float> expected;  ///< the value after each frame, duration 1
  int completions;
};
void PrintTo(const PingPongCase& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class PingPong : public TweensTest, public ::testing::WithParamInterface<PingPongCase> {};

TEST_P(PingPong, GoesBackAndForthForItsRuns) {
  const PingPongCase& c = GetParam();
  Track(0, 1, 1.0f).SetPingPong(c.runs).OnComplete([this] { ++completions; });
  // Some lists run on past the last run, which checks that the value then holds and the callback
  // does not come again.
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    engine.RunFrame(c.frameSeconds);
    EXPECT_NEAR(value, c.expected[i], 1e-4f) << "after frame " << i + 1;
  }
  EXPECT_EQ(completions, c.completions);
}

// With quarter-second frames two runs take 8 frames, 4 up and 4 down, and end at 0. An odd count
// ends at the far value, and -1 runs without end.
INSTANTIATE_TEST_SUITE_P(
    Runs, PingPong,
    ::testing::Values(
        PingPongCase{"TwoRunsEndAtTheStart", 2, 0.25f, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0, 0}, 1},
        PingPongCase{"ThreeRunsEndAtTheEnd", 3, 0.5f, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}, 1},
        PingPongCase{"EndlessNeverCompletes", -1, 0.5f, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, RepeatPlaysFromTheStartEachTime) {
  Track(0, 1, 1.0f).SetRepeat(2).OnComplete([this] { ++completions; });
  // At 1.0 s the second run begins, so that frame shows 0 and not 1. The last run does stop on 1
  // and stays there.
  const float expected[] = {0.5f, 0.0f, 0.5f, 1.0f, 1.0f};
  for (float e : expected) {
    engine.RunFrame(0.5f);
    EXPECT_NEAR(value, e, 1e-4f);
  }
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, CancelledTweenStopsWhereItIsWithoutItsCallback) {
  Tween& byId = Track(0, 10, 1.0f).OnComplete([this] { ++completions; });
  const std::uint64_t id = byId.id();
  Frames(3);
  // Cancelling by id ends one tween, and by object, further down, the tweens of that object.
  // Either way the value stays at the last frame's, 3 and then 2.
  tweens().Cancel(id);
  Frames(10);
  EXPECT_NEAR(value, 3.0f, 1e-4f);

  Track(0, 10, 1.0f).OnComplete([this] { ++completions; });
  Frames(2);
  tweens().Cancel(object);
  Frames(10);
  EXPECT_NEAR(value, 2.0f, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweensTest, PausedTweenHoldsAndResumesWhereItWas) {
  Track(0, 10, 1.0f);
  Frames(3);
  tweens().Pause(object);
  Frames(5);
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  tweens().Resume(object);
  Frames(2);
  // The five paused frames do not count: 3 + 2 frames of 0.1 s make half of the duration.
  EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweensTest, TweenStandsStillAtTimeScaleZero) {
  Track(0, 10, 1.0f).OnComplete([this] { ++completions; });
  Frames(3);
  engine.time().timeScale = 0.0f;
  Frames(20);
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  engine.time().timeScale = 2.0f;
  // At double speed a frame is worth 0.2 s, so the 0.7 s still to go need 4 frames. The overshoot
  // to 1.1 s is cut off at the end value.
  Frames(4);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, DelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
  tweens().Move(object, {10, 0, 0}, 1.0f).SetDelay(0.5f);
  Frames(3);  // moved by hand during the delay
  object.transform().SetPosition({5, 0, 0});
  Frames(2);  // 0.5 s: begins from x = 5
  EXPECT_NEAR(object.transform().position().x, 5.0f, 1e-4f);
  Frames(5);
  // Halfway from 5 to 10. Had the start been taken when Move was called, at x = 0, this would be
  // 5.
  EXPECT_NEAR(object.transform().position().x, 7.5f, 1e-4f);
  Frames(5);
  EXPECT_NEAR(object.transform().position().x, 10.0f, 1e-4f);
}

TEST_F(TweensTest, MoveFollowsATargetThatMovesAndEndsOnIt) {
  Object& target = scene.CreateObject("target");
  target.transform().SetPosition({10, 0, 0});
  tweens().MoveFollow(object, target, 1.0f).OnComplete([this] { ++completions; });
  Frames(5);
  EXPECT_NEAR(object.transform().position().x, 5.0f, 1e-4f);
  target.transform().SetPosition({20, 4, 0});
  Frames(1);
  // The start stays at 0 and the target is read anew in each frame: 0.6 * 20 = 12, and 0.6 * 4 =
  // 2.4 for y. The object therefore jumps when the target does.
  EXPECT_NEAR(object.transform().position().x, 12.0f, 1e-4f) << "60% of the way to where the target is now";
  EXPECT_NEAR(object.transform().position().y, 2.4f, 1e-4f);
  Frames(4);
  EXPECT_NEAR(object.transform().position().x, 20.0f, 1e-4f);
  EXPECT_NEAR(object.transform().position().y, 4.0f, 1e-4f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, TransformTweensDriveScaleLocalMoveAndRotation) {
  Object& parent = scene.CreateObject("parent");
  parent.transform().SetPosition({100, 0, 0});
  // With false the object keeps its local position, so it now stands at 100 in the world. Halfway
  // through MoveLocal it is at local 1, world 101.
  object.SetParent(&parent, false);
  tweens().MoveLocal(object, {2, 0, 0}, 1.0f);
  tweens().Scale(object, {3, 3, 1}, 1.0f);
  tweens().RotateAroundZ(object, 90.0f, 1.0f);
  Frames(5);
  EXPECT_NEAR(object.transform().position().x, 101.0f, 1e-4f);
  EXPECT_NEAR(object.transform().localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 45.0f, 1e-2f);
  Frames(5);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TweensTest, TweenEndsWithoutItsCallbackWhenItsObjectIsDestroyed) {
  Track(0, 10, 0.1f).OnComplete([this] { ++completions; });  // would finish this very frame
  // Comes before the frame in which the tween would have run and finished, so neither the setter
  // nor the callback is reached and the value is still -1.
  Destroy(object);
  engine.RunFrame(kFrame);
  EXPECT_EQ(completions, 0) << "a destroyed object gets no more calls";
  EXPECT_FLOAT_EQ(value, -1.0f);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweensTest, TweenKeepsRunningWhileItsObjectsComponentIsDisabled) {
  struct Quiet : Component {};
  Quiet& quiet = object.AddComponent<Quiet>();
  Track(0, 10, 1.0f);
  // The tween belongs to the object and not to a component, so disabling one does not hold it up.
  quiet.SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweensTest, CompletionCallbackMayStartAnotherTweenOnTheSameObject) {
  Track(0, 1, 0.2f).OnComplete([this] {
    ++completions;
    // Starts a tween from inside the callback of the one that is ending. It takes no step in that
    // frame, so the value stays at 1 there and reaches 0 two frames later.
    Track(1, 0, 0.2f).OnComplete([this] { ++completions; });
  });
  Frames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(value, 1.0f) << "the new tween begins on the next frame";
  Frames(2);
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine
