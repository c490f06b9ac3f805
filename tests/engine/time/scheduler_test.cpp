// Routines and delayed calls driven by hand, frame by frame, on a bare host.

#include "engine/time/scheduler.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Lends its trackedId to routines and delayed calls, which end when the host is destroyed.
struct Host : Tracked {};

class SchedulerTest : public ::testing::Test {
 protected:
  /// One frame of `seconds` of real time: the clock moves, then the scheduler ticks.
  void Frame(float seconds = 0.1f) {
    time.BeginFrame(seconds);
    scheduler.Tick();
  }

  // Comes before the scheduler, which is built from it.
  Time time;
  Scheduler scheduler{time};
  Host host;
  std::vector<std::string> steps;
};

// Takes steps by reference, which the suspended routine keeps using, so the vector has to outlive
// it.
Routine Inner(std::vector<std::string>& steps) {
  steps.push_back("inner begins");
  co_await Wait(0.2f);
  steps.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& steps) {
  steps.push_back("outer begins");
  co_await Inner(steps);
  steps.push_back("outer resumes");
  co_await NextFrame();
  steps.push_back("outer ends");
}

// Start runs the routine up to its first wait, which lies inside the nested one. After 0.2 s Inner
// ends and Outer resumes in the same tick, then NextFrame holds it back for one more frame.
TEST_F(SchedulerTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  const RoutineId id = scheduler.Start(host.trackedId(), Outer(steps));
  EXPECT_THAT(steps, ElementsAre("outer begins", "inner begins")) << "starts at once, into the nested one";
  Frame();  // t = 0.1
  EXPECT_EQ(steps.size(), 2u);
  Frame();  // t = 0.2: the inner wait is over and the caller continues in the same frame
  EXPECT_THAT(steps, ElementsAre("outer begins", "inner begins", "inner ends", "outer resumes"));
  EXPECT_TRUE(scheduler.IsRunning(id));
  Frame();
  EXPECT_EQ(steps.back(), "outer ends");
  EXPECT_FALSE(scheduler.IsRunning(id)) << "a finished routine is no longer running";
}

// Wait counts game seconds from the frame it was asked in; at time scale 0 it never runs out;
// WaitRealtime ignores the time scale.
struct WaitCase {
  const char* name;
  float timeScale;
  float seconds;
  bool realtime;
  int framesOfTenthUntilDone;  ///< -1: not within 20 frames
  bool delayedCall = false;    ///< an Invoke of that delay instead of a routine's wait
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class Waiting : public SchedulerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waiting, WaitEndsOnTheFirstFrameItsTimeHasPassed) {
  const WaitCase& c = GetParam();
  time.timeScale = c.timeScale;
  // Captures nothing and gets all it needs as parameters. A coroutine keeps its parameters in its
  // own frame, but captures stay in the lambda object, which must then outlive the routine.
  auto routine = [](std::vector<std::string>& steps, float seconds, bool realtime) -> Routine {
    if (realtime) {
      co_await WaitRealtime(seconds);
    } else {
      co_await Wait(seconds);
    }
    steps.push_back("done");
  };
  if (c.delayedCall) {
    scheduler.Invoke({host.trackedId(), "done"}, [this] { steps.push_back("done"); }, c.seconds);
  } else {
    scheduler.Start(host.trackedId(), routine(steps, c.seconds, c.realtime));
  }
  int frames = 0;
  // The cap of 20 frames ends the test for a wait that never runs out; such a case is compared as
  // -1.
  while (steps.empty() && frames < 20) {
    Frame(0.1f);
    ++frames;
  }
  EXPECT_EQ(steps.empty() ? -1 : frames, c.framesOfTenthUntilDone);
}

// At half speed a 0.1 s frame moves game time by 0.05 s, so 0.3 s take 6 frames. At scale 0 game
// time stands still and the wait reaches the cap, while the real-time wait still ends after 3
// frames.
INSTANTIATE_TEST_SUITE_P(Waits, Waiting,
                         ::testing::Values(WaitCase{"GameTime", 1.0f, 0.3f, false, 3},
                                           WaitCase{"ZeroWaitsOneFrame", 1.0f, 0.0f, false, 1},
                                           WaitCase{"HalfSpeed", 0.5f, 0.3f, false, 6},
                                           WaitCase{"FrozenGameTime", 0.0f, 0.3f, false, -1},
                                           WaitCase{"RealTimeWhileFrozen", 0.0f, 0.3f, true, 3},
                                           // 0.3f is a little more than three frames of 0.1f summed
                                           WaitCase{"DelayedCallOnAFrameBoundary", 1.0f, 0.3f, false, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, WaitUntilResumesOnTheFirstFrameItsConditionHolds) {
  bool ready = false;
  int checks = 0;
  auto routine = [](bool& ready, int& checks, std::vector<std::string>& steps) -> Routine {
    co_await WaitUntil([&] {
      ++checks;
      return ready;
    });
    steps.push_back("ready");
  };
  scheduler.Start(host.trackedId(), routine(ready, checks, steps));
  Frame();
  Frame();
  EXPECT_TRUE(steps.empty());
  // Start does not test the condition: two frames give exactly two checks.
  EXPECT_EQ(checks, 2) << "checked once a frame";
  ready = true;
  Frame();
  EXPECT_THAT(steps, ElementsAre("ready"));
}

TEST_F(SchedulerTest, RoutineStepsAtMostOnceAFrame) {
  int resumes = 0;
  auto routine = [](int& resumes) -> Routine {
    for (;;) {
      ++resumes;
      co_await Wait(0.0f);
    }
  };
  scheduler.Start(host.trackedId(), routine(resumes));
  Frame(1.0f);
  Frame(1.0f);
  // One pass at Start and one in each of the two frames. A zero wait is over at once, so without
  // the limit of one step a frame this loop would never leave the tick.
  EXPECT_EQ(resumes, 3);
}

TEST_F(SchedulerTest, RoutineEndsWithItsHostAndWhenStopped) {
  auto gone = std::make_unique<Host>();
  int a = 0, b = 0;
  // Loops forever, so only a stop or the end of its host can finish it.
  auto counting = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  const RoutineId onGone = scheduler.Start(gone->trackedId(), counting(a));
  const RoutineId stopped = scheduler.Start(host.trackedId(), counting(b));
  // No Stop is needed for this one: its host is gone. Both counters stay at the 1 they got inside
  // Start.
  gone.reset();
  scheduler.Stop(stopped);
  Frame();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(scheduler.IsRunning(onGone));
  EXPECT_FALSE(scheduler.IsRunning(stopped));
  EXPECT_EQ(scheduler.Start(TrackedId{}, counting(a)), RoutineId{}) << "no host, no routine";
}

TEST_F(SchedulerTest, RoutineMayStopItselfAndStartAnother) {
  // Filled in only after Start returns. The routine reads it after its first NextFrame, by which
  // time the id is there.
  RoutineId self;
  auto second = [](std::vector<std::string>& steps) -> Routine {
    steps.push_back("second");
    co_return;
  };
  // Captures by reference, which is fine here because the lambda lives until the end of the test,
  // longer than the routine.
  auto first = [&](std::vector<std::string>& steps) -> Routine {
    co_await NextFrame();
    // Stopping itself does not cut the running step short; the routine goes on to its next
    // co_await and is not resumed after that.
    scheduler.Stop(self);
    // Runs at once and to its end, even inside a tick, so "second" is noted before the line that
    // follows.
    scheduler.Start(host.trackedId(), second(steps));
    steps.push_back("first goes on to its next wait");
    co_await NextFrame();
    steps.push_back("never");
  };
  self = scheduler.Start(host.trackedId(), first(steps));
  Frame();
  Frame();
  EXPECT_THAT(steps, ElementsAre("second", "first goes on to its next wait"));
}

TEST_F(SchedulerTest, FailingRoutineIsLoggedAndEndsWithTheRoutinesAwaitingIt) {
  LogCapture log;
  auto failing = []() -> Routine {
    // Puts the throw into a later frame, so the exception comes up inside Tick and not inside
    // Start.
    co_await NextFrame();
    throw std::runtime_error("wheel fell off");
  };
  auto caller = [&](std::vector<std::string>& steps) -> Routine {
    co_await failing();
    steps.push_back("caller went on");
  };
  const RoutineId id = scheduler.Start(host.trackedId(), caller(steps));
  // The exception does not leave Tick: it is logged, and the caller awaiting the failed routine
  // ends with it.
  Frame();
  Frame();
  EXPECT_TRUE(log.Contains("wheel fell off"));
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(scheduler.IsRunning(id));
}

// --- delayed calls ---

TEST_F(SchedulerTest, DelayedCallIsDueAfterItsGameTimeAndRepeatsAtItsRate) {
  std::vector<double> calledAt;
  scheduler.Invoke({host.trackedId(), "once"}, [&] { calledAt.push_back(time.time); }, 0.25f);
  // Due at 0.1, then every 0.2: 0.3 and 0.5. Times are noted as negative to tell them from the
  // single call, whose 0.25 falls between two frames and so runs at 0.3.
  scheduler.Invoke({host.trackedId(), "again"}, [&] { calledAt.push_back(-time.time); }, 0.1f, 0.2f);
  for (int i = 0; i < 6; ++i) Frame();
  ASSERT_EQ(calledAt.size(), 4u);
  EXPECT_NEAR(calledAt[0], -0.1, 1e-6);
  EXPECT_NEAR(calledAt[1], 0.3, 1e-6);
  EXPECT_NEAR(calledAt[2], -0.3, 1e-6);
  EXPECT_NEAR(calledAt[3], -0.5, 1e-6);
}

TEST_F(SchedulerTest, DelayedCallAddedByACallWaitsForTheNextTickAndMayCancelItself) {
  int calls = 0;
  const Scheduler::CallKey key{host.trackedId(), "chain"};
  // Captures chain by reference so that the function can name itself; the variable has to outlive
  // the calls.
  std::function<void()> chain = [&] {
    ++calls;
    // Adds a call with no delay from inside a call. It waits for the next tick; if it ran in the
    // same one, that tick would never end.
    scheduler.Invoke(key, chain, 0.0f);
  };
  scheduler.Invoke(key, chain, 0.0f);
  Frame();
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_EQ(calls, 2);

  // Drops the call that the second frame queued, which would otherwise go on counting below.
  scheduler.CancelInvoke(key);
  const Scheduler::CallKey selfCancelling{host.trackedId(), "self"};
  // Set to repeat every 0.1 s but cancels itself in its first run, so three frames add just one
  // call: 2 + 1 = 3.
  scheduler.Invoke(selfCancelling, [&] { ++calls; scheduler.CancelInvoke(selfCancelling); }, 0.0f, 0.1f);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(scheduler.IsInvoking(selfCancelling));
}

TEST_F(SchedulerTest, DelayedCallOfAGoneHostIsDropped) {
  auto gone = std::make_unique<Host>();
  int calls = 0;
  // Keeps the id after the host is gone, so the key can still be asked about.
  const Scheduler::CallKey key{gone->trackedId(), "k"};
  scheduler.Invoke(key, [&] { ++calls; }, 0.0f);
  gone.reset();
  Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(scheduler.IsInvoking(key));
}

}  // namespace
}  // namespace engine
