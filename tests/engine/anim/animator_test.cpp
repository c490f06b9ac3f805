#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene scene{"test", 0, engine.world()};
  Animator& animator = scene.CreateObject("driver").AddComponent<Animator>();
};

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

TEST_F(AnimatorTest, ParametersNeverSetAnswerTheirTypesDefault) {
  LogCapture log;
  EXPECT_FALSE(animator.GetTrigger("Open"));
  EXPECT_FALSE(animator.GetBool("play"));
  EXPECT_EQ(animator.GetInteger("playAnim"), 0);
  EXPECT_FLOAT_EQ(animator.GetFloat("blend"), 0.0f);
  EXPECT_TRUE(log.lines().empty()) << "asking before anyone has set a parameter is normal";
}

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

  animator.Play("start");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f) << "playing the current state again starts it over";
  animator.SetBool("lose", true);
  EXPECT_TRUE(animator.GetBool("lose")) << "a disabled animator still takes parameters";
}

}  // namespace
}  // namespace engine
