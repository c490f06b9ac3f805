/*
 * Checks an animator's named parameters, its state clock and its revision number. A parameter
 * keeps the type of its first write; bools, integers and floats can be read repeatedly, while
 * reading a trigger consumes it. The state clock moves only as the engine runs frames, but
 * parameter calls and Play take effect at once. The revision changes when a write does something,
 * which the parameterised tests check by comparing it before and after a single action.
 */
#include "engine/anim/animator.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

// The order of the members matters: the scene is built on the engine's world and the animator
// lives in the scene, so each needs the one above it to exist first and to be destroyed last.
class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene scene{"test", 0, engine.world()};
  Animator& animator = scene.CreateObject("driver").AddComponent<Animator>();
};

// A trigger holds no count, so two pulls before a read still answer true only once. Resetting
// removes a pull that nobody has read.
TEST_F(AnimatorTest, ATriggerIsReadOnceThenConsumedAndCanBeReset) {
  animator.SetTrigger("Open");
  animator.SetTrigger("Open");  // setting twice is still one pull
  EXPECT_TRUE(animator.GetTrigger("Open"));
  EXPECT_FALSE(animator.GetTrigger("Open"));

  animator.SetTrigger("Open");
  animator.ResetTrigger("Open");
  EXPECT_FALSE(animator.GetTrigger("Open"));
}

TEST_F(AnimatorTest, BoolsIntegersAndFloatsReadBackWhatWasSetAsOftenAsAsked) {
  animator.SetBool("start", true);
  animator.SetBool("lose", false);
  animator.SetInteger("startAnim", 3);
  animator.SetInteger("loseAnim", -2);
  animator.SetFloat("blend", 0.25f);
  // The second round shows that reading these types consumes nothing, unlike reading a trigger.
  for (int read = 0; read < 2; ++read) {
    EXPECT_TRUE(animator.GetBool("start"));
    EXPECT_FALSE(animator.GetBool("lose"));
    EXPECT_EQ(animator.GetInteger("startAnim"), 3);
    EXPECT_EQ(animator.GetInteger("loseAnim"), -2);
    EXPECT_FLOAT_EQ(animator.GetFloat("blend"), 0.25f);
  }
  animator.SetBool("start", false);
  animator.SetInteger("startAnim", 0);
  EXPECT_FALSE(animator.GetBool("start"));
  EXPECT_EQ(animator.GetInteger("startAnim"), 0);
}

// A missing parameter answers false, 0 or 0.0 without logging. Only a parameter that exists with
// another type is an error.
TEST_F(AnimatorTest, ParametersNeverSetAnswerTheirTypesDefault) {
  LogCapture log;
  EXPECT_FALSE(animator.GetTrigger("Open"));
  EXPECT_FALSE(animator.GetBool("play"));
  EXPECT_EQ(animator.GetInteger("playAnim"), 0);
  EXPECT_FLOAT_EQ(animator.GetFloat("blend"), 0.0f);
  EXPECT_TRUE(log.lines().empty()) << "asking before anyone has set a parameter is normal";
}

// The first write makes "start" a bool. The later integer write is refused, and reading it as an
// integer or a trigger gives that type's default, so GetTrigger answers false although the bool is
// true.
TEST_F(AnimatorTest, AParameterKeepsItsTypeAndAMismatchIsAnErrorNamingIt) {
  animator.SetBool("start", true);
  LogCapture log;
  animator.SetInteger("start", 2);
  EXPECT_TRUE(animator.GetBool("start")) << "left as it was";
  EXPECT_EQ(animator.GetInteger("start"), 0);
  EXPECT_FALSE(animator.GetTrigger("start"));
  EXPECT_TRUE(animator.GetBool("start")) << "reading it as a trigger consumed nothing";
  EXPECT_TRUE(log.Contains("Animator on 'driver': parameter 'start' is not an integer; left as it was"));
  EXPECT_TRUE(log.Contains("Animator on 'driver': parameter 'start' is not a trigger"));
}

// Ten frames of 0.1 s bring the state time to 1.0. At half speed ten more add 0.5, which makes
// 1.5, and while the animator is disabled ten more add nothing.
TEST_F(AnimatorTest, PlayEntersAStateFromItsStartAndStateTimeRunsAtSpeedWhileEnabled) {
  EXPECT_EQ(animator.currentState(), "");
  animator.Play("start");
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_EQ(animator.currentState(), "start");
  EXPECT_NEAR(animator.stateTime(), 1.0f, 1e-4f);

  animator.speed = 0.5f;
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_NEAR(animator.stateTime(), 1.5f, 1e-4f);

  animator.SetEnabled(false);
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_NEAR(animator.stateTime(), 1.5f, 1e-4f) << "a disabled animator holds its pose";

  // The animator is still disabled here, so Play must set the time back by itself without waiting
  // for a frame.
  animator.Play("start");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f) << "playing the current state again starts it over";
  animator.SetBool("lose", true);
  EXPECT_TRUE(animator.GetBool("lose")) << "a disabled animator still takes parameters";
}

// One action on an animator whose parameters are already set, with the effect it should have on
// the revision.
struct ParameterWrite {
  const char* name;
  std::function<void(Animator&)> write;
  bool changes;  ///< whether the revision must move on
};
void PrintTo(const ParameterWrite& w, std::ostream* out) { *out << w.name; }

class AnimatorRevisionTest : public AnimatorTest, public ::testing::WithParamInterface<ParameterWrite> {};

// Four writes give every type a known value before the revision is noted, so the table can change
// or repeat those values. Comparing the inequality with the flag checks both directions: a missed
// change fails, and so does a needless one.
TEST_P(AnimatorRevisionTest, MovesOnExactlyWhenAWriteDoesSomething) {
  animator.SetBool("start", true);
  animator.SetInteger("startAnim", 2);
  animator.SetFloat("blend", 0.5f);
  animator.SetTrigger("Open");
  const std::uint64_t before = animator.revision();
  {
    LogCapture quiet;  // the refused write logs its error here
    GetParam().write(animator);
  }
  EXPECT_EQ(animator.revision() != before, GetParam().changes);
}

// NewParameter writes false, which is also what a missing bool answers, yet it counts because the
// parameter comes into being. WrongTypeRefused counts too, although the stored value stays as it
// was, since the refusal logs an error.
INSTANTIATE_TEST_SUITE_P(
    Writes, AnimatorRevisionTest,
    ::testing::Values(ParameterWrite{"NewParameter", [](Animator& a) { a.SetBool("play", false); }, true},
                      ParameterWrite{"BoolChanged", [](Animator& a) { a.SetBool("start", false); }, true},
                      ParameterWrite{"IntegerChanged", [](Animator& a) { a.SetInteger("startAnim", 3); }, true},
                      ParameterWrite{"FloatChanged", [](Animator& a) { a.SetFloat("blend", -0.5f); }, true},
                      ParameterWrite{"TriggerConsumed", [](Animator& a) { a.GetTrigger("Open"); }, true},
                      ParameterWrite{"TriggerReset", [](Animator& a) { a.ResetTrigger("Open"); }, true},
                      ParameterWrite{"WrongTypeRefused", [](Animator& a) { a.SetInteger("start", 1); }, true},
                      ParameterWrite{"SameValuesAgain",
                                     [](Animator& a) {
                                       a.SetBool("start", true);
                                       a.SetInteger("startAnim", 2);
                                       a.SetFloat("blend", 0.5f);
                                       // The trigger pulled during setup is still waiting, so
                                       // pulling it again alters nothing.
                                       a.SetTrigger("Open");
                                     },
                                     false},
                      ParameterWrite{"Reads",
                                     [](Animator& a) {
                                       a.GetBool("start");
                                       a.GetInteger("startAnim");
                                     },
                                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing has been written to either animator, so even their starting revisions must differ. Code
// that remembers only a revision can therefore also notice that it is looking at another animator.
TEST(AnimatorRevision, TwoAnimatorsNeverShareOne) {
  Engine engine;
  Scene scene{"test", 0, engine.world()};
  Animator& first = scene.CreateObject("a").AddComponent<Animator>();
  Animator& second = scene.CreateObject("b").AddComponent<Animator>();
  EXPECT_NE(first.revision(), second.revision());
}

}  // namespace
}  // namespace engine
