#pragma once
// What a figure shows in each of its clips: where its limbs are, as a pure function of the time
// spent in the clip. Angles are degrees counter-clockwise for a figure facing +x. The body's,
// the head's and the legs' are added to their drawn rest; an arm's is where the arm points, from
// hanging straight down (90 ahead, 180 straight up), or nothing to leave it as drawn (a driver's
// hands stay on the wheel).

#include <optional>

#include "engine/base/math.h"

namespace game {

/// The clips of a figure, picked by its Animator's booleans "start", "play" and "lose".
enum class FigureClip { Idle, Start, Play, Lose };

/// A figure's pose, relative to how it was drawn.
struct LimbPose {
  engine::Vec2 lift{0.0f};  ///< the hip's offset (a hop, a bob)
  float lean = 0.0f;        ///< the upper body (torso, head, arms) about the hip
  float tip = 0.0f;         ///< the whole figure about its feet: -90 lies flat on its back
  float head = 0.0f;        ///< the head's nod, on top of the lean
  std::optional<float> armBack;
  std::optional<float> armFront;
  float legBack = 0.0f;
  float legFront = 0.0f;
};

/// Variants of each clip: start 0 bobbing, 1 waving, 2 looking around, 3 cheering; play 0 both
/// arms up and jumping, 1 waving both arms; lose 0 slumped, 1 hands on the head, 2 falling over.
int VariantCount(FigureClip clip);

/// The pose `seconds` into `variant` of `clip`; a variant out of range shows the clip's first.
LimbPose PoseAt(FigureClip clip, int variant, float seconds);

}  // namespace game
