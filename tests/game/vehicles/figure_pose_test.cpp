/*
 * Puts a small hand-built figure through its gestures and checks where the limbs end up. A test
 * sets Animator parameters, runs the engine in fixed steps and then reads the limb transforms, so
 * the choice of clip and the posing are checked together. The later tests disturb that path: a
 * limb gets a body of its own, a limb is turned from outside, or the Animator is replaced.
 */
#include "game/vehicles/figure_pose.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;
using engine::Vec2;

/// A standing figure facing +x: hip at its origin, feet 1 below, the torso up to the shoulders at
/// 0.8, the head at 1.1, arms hanging 0.7 from the shoulders, legs 1 from the hip.
class FigurePoseTest : public VehicleTest {
 protected:
  void LoadFigure() {
    Load([this](engine::Scene& scene) {
      Object& figure = scene.CreateObject("Figure");
      animator_ = &figure.AddComponent<engine::Animator>();
      auto& pose = figure.AddComponent<FigurePose>();
      pose.feet = {0.0f, -1.0f};
      for (const char* name : {"Torso", "LegBack", "LegFront"}) figure.CreateChild(name);
      figure.CreateChild("Head").transform().SetLocalPosition({0.0f, 1.1f, 0.0f});
      for (const char* name : {"ArmBack", "ArmFront"}) figure.CreateChild(name).transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
      pose_ = &pose;
    });
  }
  /// Where the end of a limb drawn `length` along its local -y (a hand, a foot) is, in world units.
  Vec2 TipOf(const char* limb, float length) {
    // TransformPoint applies the limb's rotation as well as its position, so a raised arm gives a
    // raised hand. Unrotated, an arm at shoulder height 0.8 has its hand at 0.8 - 0.7 = 0.1.
    const engine::Vec3 tip = pose_->gameObject().FindChild(limb)->transform().TransformPoint({0.0f, -length, 0.0f});
    return {tip.x, tip.y};
  }
  Vec2 At(const char* limb) { return Vec2(pose_->gameObject().FindChild(limb)->transform().position()); }
  void Show(const char* clip, const char* variantParameter, int variant) {
    // Sets the wanted clip and clears the other two in one pass, so a clip from an earlier call
    // can't compete. The std::string makes this a comparison of text, not of pointers.
    for (const char* each : {"start", "play", "lose"}) animator_->SetBool(each, std::string(each) == clip);
    animator_->SetInteger(variantParameter, variant);
  }

  Handle<engine::Animator> animator_;
  Handle<FigurePose> pose_;
};

/// Where the parts that tell a gesture are.
struct Gesture {
  Vec2 head, frontHand, backHand, backFoot;
};

TEST_F(FigurePoseTest, EachClipReadsAsItsGesture) {
  struct Case {
    const char* clip;
    const char* parameter;
    int variant;
    float at;  ///< seconds into the clip
    const char* looks;
    bool (*holds)(const Gesture&);
  };
  LoadFigure();
  // The cases share one figure and run in this order, so each also tests the change from the clip
  // before it. The limits are offsets from the standing pose: the head rests at 1.1 and the feet
  // at -1, so a back foot above -0.95 has left the ground.
  for (const Case& c : {
           Case{"start", "startAnim", 1, 0.3f, "waving: the front hand above the head",
                [](const Gesture& g) { return g.frontHand.y > g.head.y; }},
           Case{"start", "startAnim", 3, 0.0f, "cheering: both hands above the head",
                [](const Gesture& g) { return g.frontHand.y > g.head.y && g.backHand.y > g.head.y; }},
           Case{"play", "playAnim", 0, 0.3f, "celebrating: both hands up, feet off the ground",
                [](const Gesture& g) { return g.frontHand.y > g.head.y && g.backHand.y > g.head.y && g.backFoot.y > -0.95f; }},
           Case{"lose", "loseAnim", 0, 0.5f, "slumped: the head sunk forward",
                [](const Gesture& g) { return g.head.y < 1.05f && g.head.x > 0.2f; }},
           Case{"lose", "loseAnim", 2, 1.0f, "fallen over: lying on the ground",
                [](const Gesture& g) { return g.head.y < -0.5f; }}}) {
    SCOPED_TRACE(c.looks);
    Show(c.clip, c.parameter, c.variant);
    // The extra step leaves a frame for the new clip to be entered before its time reaches the
    // sampled moment.
    Run(c.at + kStep);
    EXPECT_EQ(animator_->currentState(), std::string(c.clip) + std::to_string(c.variant));
    EXPECT_TRUE(c.holds({At("Head"), TipOf("ArmFront", 0.7f), TipOf("ArmBack", 0.7f), TipOf("LegBack", 1.0f)}));
  }
}

TEST_F(FigurePoseTest, AClipStartsOverWhenItChangesAndALimbOnADynamicBodyIsLeftToThePhysics) {
  LoadFigure();
  Show("start", "startAnim", 0);
  Run(0.5f);
  Show("lose", "loseAnim", 2);
  Run(kStep);
  // A clip time carried over from the first clip would be about 0.5 s here, far above two steps.
  EXPECT_LT(animator_->stateTime(), 2.0f * kStep);

  Object& arm = *pose_->gameObject().FindChild("ArmFront");
  arm.AddComponent<engine::Rigidbody2D>();
  arm.transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
  Run(kStep);
  // One frame of falling from 5 stays well above 4, while an arm still being posed would be back
  // near its shoulder at 0.8.
  EXPECT_GT(arm.transform().position().y, 4.0f) << "not pulled back to the shoulder";

  Object& leg = *pose_->gameObject().FindChild("LegFront");
  auto& legBody = leg.AddComponent<engine::Rigidbody2D>();
  // The leg is posed for a frame with a kinematic body first, so a choice made once, when the body
  // is first seen, would fail the check after the switch to dynamic.
  legBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
  Run(kStep);  // still posed: its body does not fall
  legBody.SetBodyType(engine::RigidbodyType2D::Dynamic);
  leg.transform().SetLocalPosition({-5.0f, 5.0f, 0.0f});
  Run(kStep);
  EXPECT_GT(leg.transform().position().y, 4.0f) << "a body made dynamic later is left to the physics too";
}

TEST_F(FigurePoseTest, ALimbTurnedByAnythingElseIsPosedAgainOnTheNextFrame) {
  LoadFigure();
  Run(0.5f);  // idle: the figure bobs, every limb keeps its angle
  Object& head = *pose_->gameObject().FindChild("Head");
  const engine::Quat posed = head.transform().localRotation();
  head.transform().SetLocalEulerAngles({0.0f, 0.0f, 40.0f});
  Run(kStep);
  // The comparison is exact: the same rotation has to be written again, not approached over
  // several frames.
  EXPECT_EQ(head.transform().localRotation(), posed);

  // The parameters are untouched and no clip boolean is set, so idle is still the state asked for.
  animator_->Play("somewhere else");
  Run(kStep);
  EXPECT_EQ(animator_->currentState(), "idle") << "the clip asked for is entered again";
}

TEST_F(FigurePoseTest, AnAnimatorPutInPlaceOfTheFirstIsTheOneFollowed) {
  LoadFigure();
  Run(0.2f);
  Object& figure = pose_->gameObject();
  engine::Destroy(*animator_);
  Run(kStep);  // gone at the end of that frame; no Animator for one frame
  auto& replacement = figure.AddComponent<engine::Animator>();
  // Set on the new Animator only, and loseAnim is left unset, so "lose0" shows both that this one
  // is followed and that the variant defaults to 0.
  replacement.SetBool("lose", true);
  Run(kStep);
  EXPECT_EQ(replacement.currentState(), "lose0");
}

}  // namespace
}  // namespace game::testing
