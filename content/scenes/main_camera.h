#pragma once
// The camera every scene is seen through: orthographic, portrait, about 31 world units across.

#include "engine/base/math.h"
#include "engine/object/scene.h"

namespace game::content {

/// Half the visible height in world units: a 1080x2220 screen then shows 64 units high and about
/// 31 across.
inline constexpr float kCameraSize = 32.0f;

/// Adds the scene's main camera, clearing to `background`.
engine::Object& AddMainCamera(engine::Scene& scene, engine::Color background);

}  // namespace game::content
