#include "game/vehicles/figure_clips.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// A wave that moves several parts is worked out once: the sine is most of what a pose costs.

constexpr float kTau = 2.0f * engine::kPi;

/// A wave of `cycles` per second between -1 and 1.
float Swing(float seconds, float cycles, float phase = 0.0f) { return std::sin(kTau * (cycles * seconds + phase)); }
/// Hops of `cycles` per second between 0 and 1.
float Hop(float seconds, float cycles) { return std::abs(Swing(seconds, cycles * 0.5f)); }
/// 0 to 1 over `duration`, easing in like a fall.
float FallIn(float seconds, float duration) {
  const float t = std::clamp(seconds / duration, 0.0f, 1.0f);
  return t * t;
}

LimbPose Idle(float t) {
  LimbPose pose;
  pose.lift.y = 0.015f * Swing(t, 0.5f);
  return pose;
}

LimbPose Start(int variant, float t) {
  LimbPose pose;
  switch (variant) {
    case 1:  // waving at the player with the front arm
      pose.armFront = 130.0f + 30.0f * Swing(t, 2.0f);
      pose.head = 8.0f;
      pose.lean = 4.0f * Swing(t, 1.0f);
      break;
    case 2: {  // a hand over the eyes, looking one way, then the other
      const float look = Swing(t, 0.4f);
      pose.armFront = 150.0f;
      pose.head = 12.0f * look;
      pose.lean = 7.0f * look;
      break;
    }
    case 3: {  // cheering: both fists pumping
      const float pump = Hop(t, 2.5f);
      pose.armFront = 160.0f - 30.0f * pump;
      pose.armBack = -160.0f + 30.0f * pump;
      pose.lift.y = 0.08f * pump;
      pose.head = 10.0f;
      break;
    }
    default: {  // bobbing to a tune
      const float sway = Swing(t, 0.75f);
      pose.lift.y = 0.06f * Hop(t, 1.5f);
      pose.head = 10.0f * sway;
      pose.lean = 5.0f * sway;
      break;
    }
  }
  return pose;
}

LimbPose Play(int variant, float t) {
  LimbPose pose;
  if (variant == 1) {  // waving both arms over the head
    const float wave = Swing(t, 2.0f);
    pose.armFront = 155.0f + 22.0f * wave;
    pose.armBack = -155.0f + 22.0f * wave;
    pose.lift.y = 0.12f * Hop(t, 2.0f);
    pose.head = 12.0f;
    return pose;
  }
  // both arms up, jumping for joy
  const float jump = Hop(t, 1.6f);
  pose.armFront = 165.0f;
  pose.armBack = -165.0f;
  pose.lift.y = 0.35f * jump;
  pose.legBack = -20.0f * jump;
  pose.legFront = 20.0f * jump;
  pose.head = 15.0f;
  return pose;
}

LimbPose Lose(int variant, float t) {
  LimbPose pose;
  switch (variant) {
    case 1:  // hands on the head, shaking it
      pose.armFront = 172.0f;
      pose.armBack = -172.0f;
      pose.head = 9.0f * Swing(t, 1.5f);
      pose.lean = -10.0f;
      break;
    case 2: {  // falling over backwards and lying there
      const float fallen = FallIn(t, 0.6f);
      pose.tip = -90.0f * fallen;
      pose.head = 10.0f * fallen;
      pose.legFront = 15.0f;
      break;
    }
    default:  // slumped forward
      pose.lean = -28.0f;
      pose.head = -30.0f;
      pose.lift.y = -0.08f;
      break;
  }
  return pose;
}

}  // namespace

int VariantCount(FigureClip clip) {
  switch (clip) {
    case FigureClip::Idle: return 1;
    case FigureClip::Start: return 4;
    case FigureClip::Play: return 2;
    case FigureClip::Lose: return 3;
  }
  return 1;
}

LimbPose PoseAt(FigureClip clip, int variant, float seconds) {
  if (variant < 0 || variant >= VariantCount(clip)) variant = 0;
  switch (clip) {
    case FigureClip::Idle: return Idle(seconds);
    case FigureClip::Start: return Start(variant, seconds);
    case FigureClip::Play: return Play(variant, seconds);
    case FigureClip::Lose: return Lose(variant, seconds);
  }
  return {};
}

}  // namespace game
