#include "game/vehicles/figure_pose.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody2d.h"

namespace game {
namespace {

using engine::Vec2;

bool IsPlusZero(float value) { return std::bit_cast<std::uint32_t>(value) == 0; }

/// A turn by some degrees about the origin, its sine and cosine worked out once for every limb.
class Turn {
 public:
  // Most clips never lean or tip the figure: the cosine and sine of +0 are exactly 1 and +0.
  explicit Turn(float degrees)
      : c_(IsPlusZero(degrees) ? 1.0f : std::cos(glm::radians(degrees))),
        s_(IsPlusZero(degrees) ? 0.0f : std::sin(glm::radians(degrees))) {}
  Vec2 operator()(Vec2 point) const { return {c_ * point.x - s_ * point.y, s_ * point.x + c_ * point.y}; }

 private:
  float c_, s_;
};

/// The clip's state name, for the Animator: "lose2", "start0", ...
std::string StateName(FigureClip clip, int variant) {
  switch (clip) {
    case FigureClip::Idle: return "idle";
    case FigureClip::Start: return "start" + std::to_string(variant);
    case FigureClip::Play: return "play" + std::to_string(variant);
    case FigureClip::Lose: return "lose" + std::to_string(variant);
  }
  return "idle";
}

engine::Object* DirectChild(const engine::Object& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.child(i).name() == name) return &parent.child(i);
  }
  return nullptr;
}

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

const std::array<const char*, FigurePose::kLimbCount> FigurePose::kLimbNames = {"Torso",   "Head",    "ArmBack",
                                                                                "ArmFront", "LegBack", "LegFront"};

FigureClip FigurePose::ClipOf(const engine::Animator& animator) {
  if (animator.GetBool("lose")) return FigureClip::Lose;
  if (animator.GetBool("play")) return FigureClip::Play;
  if (animator.GetBool("start")) return FigureClip::Start;
  return FigureClip::Idle;
}

int FigurePose::VariantOf(const engine::Animator& animator, FigureClip clip) {
  switch (clip) {
    case FigureClip::Idle: return 0;
    case FigureClip::Start: return animator.GetInteger("startAnim");
    case FigureClip::Play: return animator.GetInteger("playAnim");
    case FigureClip::Lose: return animator.GetInteger("loseAnim");
  }
  return 0;
}

void FigurePose::Start() {
  for (int limb = 0; limb < kLimbCount; ++limb) {
    Rest& rest = rest_[static_cast<std::size_t>(limb)];
    rest.limb = DirectChild(gameObject(), kLimbNames[static_cast<std::size_t>(limb)]);
    if (const engine::Object* object = rest.limb.get()) {
      const engine::Vec3 at = object->transform().localPosition();
      rest.position = {at.x, at.y};
      rest.angle = object->transform().localEulerAngles().z;
    }
  }
}

void FigurePose::LateUpdate() {
  engine::Animator* animator = animator_.Of(gameObject());
  if (!animator) return;
  // The clip is read again only when the parameters changed (most frames nobody changes them).
  if (stateName_.empty() || animator->revision() != readRevision_) {
    const FigureClip clip = ClipOf(*animator);
    const int variant = VariantOf(*animator, clip);
    readRevision_ = animator->revision();
    if (stateName_.empty() || clip != stateClip_ || variant != stateVariant_) {
      stateClip_ = clip;
      stateVariant_ = variant;
      stateName_ = StateName(clip, variant);
    }
  }
  if (animator->currentState() != stateName_) animator->Play(stateName_);
  Apply(PoseAt(stateClip_, stateVariant_, animator->stateTime()));
}

bool FigurePose::ThrownFree(Rest& rest, const engine::Object& limb) {
  const engine::Rigidbody2D* body = rest.body.Of(limb);
  return body && body->bodyType() == engine::RigidbodyType2D::Dynamic;
}

void FigurePose::Apply(const LimbPose& pose) {
  const std::array<float, kLimbCount> turn = {0.0f, pose.head, 0.0f, 0.0f, pose.legBack, pose.legFront};
  const std::array<std::optional<float>, kLimbCount> pointing = {std::nullopt, std::nullopt, pose.armBack, pose.armFront,
                                                                 std::nullopt, std::nullopt};
  const float tip = pose.tip * hop;
  const Turn leaning(pose.lean), tipping(tip);
  for (int limb = 0; limb < kLimbCount; ++limb) {
    const auto index = static_cast<std::size_t>(limb);
    Rest& rest = rest_[index];
    engine::Object* object = rest.limb.get();
    if (!object || ThrownFree(rest, *object)) continue;
    const bool upper = limb == Torso || limb == Head || limb == ArmBack || limb == ArmFront;
    Vec2 at = upper ? leaning(rest.position) : rest.position;
    float angle = pointing[index].value_or(rest.angle) + turn[index] + (upper ? pose.lean : 0.0f);
    at += pose.lift * hop;
    at = feet + tipping(at - feet);
    angle += tip;
    engine::Transform& placed = object->transform();
    placed.SetLocalPosition({at, 0.0f});
    // Most limbs keep their angle from frame to frame (an idle figure only bobs): when the limb
    // still holds the rotation written for this very angle, writing it again would change
    // nothing, and a write that changes nothing tells no watcher either.
    Written& written = written_[index];
    const engine::Quat held = placed.localRotation();
    if (written.known && SameBits(written.angle, angle) && SameBits(written.rotation, held)) continue;
    placed.SetLocalEulerAngles({0.0f, 0.0f, angle});
    written = {true, angle, placed.localRotation()};
  }
}

}  // namespace game
