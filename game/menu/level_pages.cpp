/*
 * LateUpdate works the whole grid out again each frame from the child order, the saved level and
 * each button's interactable flag, so `page` is the only state carried between frames. Start and
 * the arrow methods just change `page`, and the next LateUpdate makes it visible.
 */
#include "game/menu/level_pages.h"

#include <algorithm>
#include <string>

#include "engine/object/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/state/preference_manager.h"

namespace game {

// Levels count from 1 and pages from 0: at 20 cells a page, level 20 gives page 0 and level 21
// page 1. A saved level past the list gives too high a page, which LateUpdate clamps.
void LevelPages::Start() { page = (PreferenceManager::GetCurrentLevel() - 1) / perPage(); }

int LevelPages::pageCount() const {
  const int count = static_cast<int>(gameObject().childCount());
  // Rounds up: 41 buttons at 20 a page give (41 + 19) / 20 = 3. An empty grid still counts as one
  // page, which keeps the upper bound of the clamp from falling below 0.
  return std::max(1, (count + perPage() - 1) / perPage());
}

void LevelPages::NextPage() { page = std::min(page + 1, pageCount() - 1); }

void LevelPages::PreviousPage() { page = std::max(page - 1, 0); }

void LevelPages::LateUpdate() {
  page = std::clamp(page, 0, pageCount() - 1);
  const int current = PreferenceManager::GetCurrentLevel();
  engine::Object& grid = gameObject();
  for (std::size_t i = 0; i < grid.childCount(); ++i) {
    engine::Object& cell = grid.child(i);
    const int index = static_cast<int>(i);
    const int slot = index % perPage();
    const bool shown = index / perPage() == page;
    if (auto* rect = cell.GetComponent<engine::RectTransform>()) {
      // Centres the cells around the anchor: 4 columns spaced 220 apart sit at x = -330, -110, 110
      // and 330, and 5 rows spaced 200 apart run from y = 400 to -400.
      const float column = static_cast<float>(slot % columns) - static_cast<float>(columns - 1) * 0.5f;
      const float row = static_cast<float>(rows - 1) * 0.5f - static_cast<float>(slot / columns);
      rect->anchoredPosition = {column * cellSpacing.x, row * cellSpacing.y};
    }
    auto* group = cell.GetComponent<engine::CanvasGroup>();
    if (!group) group = &cell.AddComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    auto* button = cell.GetComponent<engine::Button>();
    if (!button) continue;
    if (auto* look = cell.GetComponent<engine::UiImage>()) {
      // Locked is tested first, so a current level whose button is locked still gets the locked
      // colour.
      look->color = !button->interactable ? lockedColor : index + 1 == current ? currentColor : openColor;
    }
    if (auto* number = cell.GetComponentInChildren<engine::Text>(true)) {
      number->color = button->interactable ? numberColor : lockedNumberColor;
    }
  }
  if (engine::Button* previous = previousButton.get()) previous->interactable = page > 0;
  if (engine::Button* next = nextButton.get()) next->interactable = page < pageCount() - 1;
  if (engine::Text* label = pageLabel.get()) {
    label->text = std::to_string(page + 1) + " / " + std::to_string(pageCount());
  }
}

}  // namespace game
