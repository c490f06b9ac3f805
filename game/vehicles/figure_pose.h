#pragma once
// Poses a figure's limbs every frame from its Animator: the booleans "lose", "play" and "start"
// (in that order of precedence) pick the clip, the integers "loseAnim", "playAnim" and
// "startAnim" its variant, and the Animator's state time runs the clip (figure_clips.h). Whoever
// decides what the figure shows (PlayerControl, CharacterController) only sets the parameters.
//
// The limbs are the figure's direct children named "Torso", "Head", "ArmBack", "ArmFront",
// "LegBack" and "LegFront" (any may be missing), each with its pivot at its object's origin: the
// hip for the torso and the legs, the shoulder for the arms, the centre for the head. Their
// placement when this component starts is their rest. A limb on a dynamic body (a ragdoll thrown
// by the car's break-apart) is left to the physics.

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "game/vehicles/figure_clips.h"
#include "game/vehicles/first_component.h"

namespace engine {
class Animator;
class Rigidbody2D;
}

namespace game {

class FigurePose : public engine::Component {
 public:
  enum Limb { Torso, Head, ArmBack, ArmFront, LegBack, LegFront, kLimbCount };
  static const std::array<const char*, kLimbCount> kLimbNames;

  // Settings.
  float hop = 1.0f;          ///< how much of the clips' hops and falls shows (a seated driver: little)
  engine::Vec2 feet{0.0f};   ///< where the figure stands, in its own frame: the pivot of a fall

  /// The clip and variant the Animator's parameters ask for.
  static FigureClip ClipOf(const engine::Animator& animator);
  static int VariantOf(const engine::Animator& animator, FigureClip clip);

  /// Finds the limbs and takes their rest placement.
  void Start() override;
  /// Enters the asked-for clip when it changes, then poses the limbs.
  void LateUpdate() override;

 private:
  struct Rest {
    engine::Handle<engine::Object> limb;
    engine::Vec2 position{0.0f};
    float angle = 0.0f;
    FirstComponent<engine::Rigidbody2D> body;  ///< the limb's body
  };
  /// The rotation last written to a limb, for the angle it was made from.
  struct Written {
    bool known = false;
    float angle = 0.0f;
    engine::Quat rotation{};
  };
  void Apply(const LimbPose& pose);
  /// Whether the limb lies on a dynamic body (thrown free by a break-apart): left to the physics.
  static bool ThrownFree(Rest& rest, const engine::Object& limb);

  FirstComponent<engine::Animator> animator_;
  std::array<Rest, kLimbCount> rest_;
  std::array<Written, kLimbCount> written_;
  FigureClip stateClip_ = FigureClip::Idle;  ///< what stateName_ names
  int stateVariant_ = 0;
  std::string stateName_;  ///< the Animator state of the clip shown ("" until the first frame)
  std::uint64_t readRevision_ = 0;  ///< the Animator's revision when the clip was last read
};

}  // namespace game
