/*
 * Folds the canvas groups along the parent chain into one state, in which a single false switches
 * interaction or raycasts off for everything beneath.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/object/object.h"

namespace engine {

GroupState GroupState::With(const Object& object) const {
  GroupState state = *this;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // Fades compound: 0.5 on a parent and 0.5 here give 0.25.
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

GroupState GroupState::Of(const Object& object) {
  std::vector<const Object*> chain;
  // Collected from the object upwards, itself included, then applied from the root down.
  for (const Object* at = &object; at; at = at->parent()) chain.push_back(at);
  GroupState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = state.With(**it);
  return state;
}

}  // namespace engine
