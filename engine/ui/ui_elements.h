#pragma once
// The UI as the canvases show it this frame: every visible graphic, where it is and what its
// groups add up to, in drawing order. Drawing walks it forwards; the ray cast walks it backwards.

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class World;

struct UiElement {
  Graphic* graphic;       ///< valid until the end of the frame
  UiPlacement placement;  ///< of the graphic's object
  GroupState groups;      ///< of the graphic's object
};

/// Every active, enabled graphic on an active root canvas, bottom first: canvases by sorting
/// order (equal orders in scene order), then each canvas's hierarchy depth first, a parent
/// before its children and earlier siblings before later ones.
std::vector<UiElement> CollectUiElements(const World& world);

}  // namespace engine
