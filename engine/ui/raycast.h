#pragma once
// The UI ray cast: which UI elements lie under a screen point, topmost first.

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class World;

struct RaycastResult {
  Handle<Graphic> graphic;
  UiRect screenRect;  ///< the graphic's rectangle on the screen
};

/// Every raycast target under `screenPosition` (pixels, bottom-left origin) that is not under a
/// canvas group blocking no raycasts, topmost first: higher canvases first, then later siblings
/// and children before what they are drawn over.
std::vector<RaycastResult> RaycastAll(const World& world, Vec2 screenPosition);

/// Whether a UI element that blocks raycasts lies under `screenPosition`.
bool IsPointerOverUI(const World& world, Vec2 screenPosition);

}  // namespace engine
