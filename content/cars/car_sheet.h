#pragma once
// All six cars side by side, each on its own strip of ground, for looking at them: the scene the
// car sheet tool draws into a PNG and the drawing tests render.

#include "engine/base/math.h"
#include "engine/object/scene.h"

namespace game::content {

/// The sheet's extent in world units: 3 columns by 2 rows of cars, centred on the origin.
inline constexpr float kCarSheetWidth = 18.0f;
inline constexpr float kCarSheetHeight = 9.0f;

/// Where the car of shop index `index` stands: the middle of its cell's ground strip.
engine::Vec2 CarSheetSpot(int index);

/// Adds a main camera framing the sheet, a ground strip drawn at the level's sorting order under
/// every spot, and every car standing on its strip, in shop order.
void BuildCarSheet(engine::Scene& scene);

}  // namespace game::content
