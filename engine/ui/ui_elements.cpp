/*
 * Lists the active, enabled graphics in drawing order, back to front, each with its placement and
 * group state. Canvases are sorted first, then each tree is walked parent before children, so a
 * later entry goes over an earlier one.
 */
#include "engine/ui/ui_elements.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

void Collect(const Object& object, const UiPlacement& parent, const GroupState& parentGroups,
             std::vector<UiElement>& out) {
  // An inactive object drops its whole subtree, while a disabled graphic drops only itself.
  if (!object.activeSelf()) return;
  const UiPlacement placement = RectTransform::Place(object, parent);
  const GroupState groups = parentGroups.With(object);
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->isActiveAndEnabled()) out.push_back({graphic, placement, groups});
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i), placement, groups, out);
}

}  // namespace

std::vector<UiElement> CollectUiElements(const World& world) {
  std::vector<Canvas*> canvases = world.Enabled<Canvas>();
  // Nested canvases are not lost: the walk from their root canvas reaches them.
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->isRootCanvas(); });
  std::sort(canvases.begin(), canvases.end(), [&world](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : world.ComesBefore(*a, *b);
  });
  std::vector<UiElement> elements;
  for (const Canvas* canvas : canvases) {
    const Object& root = canvas->gameObject();
    const GroupState above = root.parent() ? GroupState::Of(*root.parent()) : GroupState{};
    // The empty placement has no effect, since Place starts afresh at a root canvas.
    Collect(root, {}, above, elements);
  }
  return elements;
}

}  // namespace engine
