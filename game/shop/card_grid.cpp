#include "game/shop/card_grid.h"

#include "engine/object/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

void CardGrid::LateUpdate() {
  const engine::Object& grid = gameObject();
  const float left = -0.5f * cellSpacing.x * static_cast<float>(columns - 1);
  int place = 0;
  for (std::size_t i = 0; i < grid.childCount(); ++i) {
    engine::Object& card = grid.child(i);
    auto* rect = card.GetComponent<engine::RectTransform>();
    if (!rect || !card.activeSelf() || card.isDestroying()) continue;
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    const int row = place / columns, column = place % columns;
    rect->anchoredPosition = {left + cellSpacing.x * static_cast<float>(column),
                              -0.5f * cellSpacing.y - cellSpacing.y * static_cast<float>(row)};
    ++place;
  }
}

}  // namespace game
