#pragma once
// The camera every scene is seen through: orthographic, portrait, about 31 world units across.

#include "engine/base/math.h"
#include "engine/object/scene.h"

namespace game::content {

/// Half the visible height in world units on a 1080x2220 screen: 64 units high and about 31
/// across. Other screen shapes get the size that keeps those 31 units across in view.
inline constexpr float kCameraSize = 32.0f;

/// Adds the scene's main camera, clearing to `background`, sized to the screen's shape.
engine::Object& AddMainCamera(engine::Scene& scene, engine::Color background);

}  // namespace game::content
