#pragma once
// The people of the game, drawn as flat shapes with dark outlines: the driver seated in each car
// and the stick figures standing in the levels. A figure is drawn limb by limb, each limb on its
// own object (a direct child of the figure) with its pivot at the object's origin, so that its
// FigurePose can move them and the car's break-apart can throw them.

#include "engine/base/math.h"
#include "engine/object/object.h"

namespace game::content {

/// A figure's proportions and colours, in its own units: the hip at its origin, facing +x.
struct FigureLook {
  engine::Color shirt;
  engine::Color hair;
  engine::Color trousers = engine::Color::FromRgba8(0x4A5680FF);
  float torsoHeight = 0.52f;  ///< hip to shoulders
  float torsoWidth = 0.34f;
  float headRadius = 0.2f;
  float armLength = 0.38f;
  float legLength = 0.42f;
  float limbWidth = 0.11f;
  float armRest = 0.0f;  ///< degrees from hanging straight down, counter-clockwise (90: ahead)
  float legRest = 0.0f;  ///< the same for the legs (90: seated, thighs ahead)
  int order = 0;         ///< sorting order of the torso; the legs and back arm sit below it, the rest above
  float outline = 0.045f;
};

/// Where the shoulders sit on a figure of `look`.
engine::Vec2 ShoulderOf(const FigureLook& look);

/// Draws the limbs "Torso", "Head" (tagged "Head"), "ArmBack", "ArmFront", "LegBack" and
/// "LegFront" as direct children of `figure`, and gives `figure` the Animator and FigurePose
/// that animate them.
void DrawFigure(engine::Object& figure, const FigureLook& look);

}  // namespace game::content
