/*
 * Finds hits by testing the collected UI elements, turns included, against the point; nothing is
 * kept between calls.
 */
#include "engine/ui/raycast.h"

#include "engine/ui/ui_elements.h"

namespace engine {

std::vector<RaycastResult> RaycastAll(const World& world, Vec2 screenPosition) {
  const std::vector<UiElement> elements = CollectUiElements(world);
  std::vector<RaycastResult> hits;
  // Elements come in the order they are drawn, so walking backwards yields the topmost first.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->groups.blocksRaycasts) continue;
    if (it->placement.Covers(screenPosition)) hits.push_back({it->graphic, it->placement.screenRect()});
  }
  return hits;
}

bool IsPointerOverUI(const World& world, Vec2 screenPosition) { return !RaycastAll(world, screenPosition).empty(); }

}  // namespace engine
