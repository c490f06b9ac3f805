/*
 * Recomputes the whole grid each frame in two passes: the first counts the cards to find the rows
 * and the shrink factor, the second places them.
 */
#include "game/shop/card_grid.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Both passes use this test, so the count and the places agree; hidden cards and those being
// destroyed leave no gap.
bool IsCard(const engine::Object& object) {
  return object.activeSelf() && !object.isDestroying() && object.GetComponent<engine::RectTransform>();
}

}  // namespace

void CardGrid::LateUpdate() {
  const engine::Object& grid = gameObject();
  int cards = 0;
  for (std::size_t i = 0; i < grid.childCount(); ++i) cards += IsCard(grid.child(i)) ? 1 : 0;
  // Rounds up, so 5 cards in 2 columns give (5 + 1) / 2 = 3 rows. `columns` must be at least 1.
  const int rows = (cards + columns - 1) / columns;
  const auto* own = grid.GetComponent<engine::RectTransform>();
  const float height = own ? own->size().y : 0.0f;
  // Three rows at 440 need 1320 units, so a grid 990 high gives 0.75. With no rows or no known
  // height the cards keep full size.
  const float fit = rows > 0 && height > 0.0f ? std::min(1.0f, height / (cellSpacing.y * static_cast<float>(rows))) : 1.0f;
  const engine::Vec2 spacing = cellSpacing * fit;
  // Two columns 480 apart start at -240, which puts the centres at -240 and 240.
  const float left = -0.5f * spacing.x * static_cast<float>(columns - 1);
  int place = 0;
  for (std::size_t i = 0; i < grid.childCount(); ++i) {
    engine::Object& card = grid.child(i);
    if (!IsCard(card)) continue;
    auto& rect = *card.GetComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    const int row = place / columns, column = place % columns;
    // Anchored at the top edge, rows go down in negative y: at full size the first row's centre is
    // at -220 and the second's at -660.
    rect.anchoredPosition = {left + spacing.x * static_cast<float>(column), -spacing.y * (0.5f + static_cast<float>(row))};
    card.transform().SetLocalScale({fit, fit, 1.0f});
    ++place;
  }
}

}  // namespace game
