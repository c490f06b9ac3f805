#pragma once
// The unlock catalogue as authored: a picture of every car, background page and line skin (the
// same picture serves on the shop card until a kind paints a card picture of its own; a car's
// card shows it on its wheels). It is painted once per process and shared by the level flow, the
// daily reward, the treasure room and the shop, so that an item looks the same wherever it is won
// or bought.

#include <memory>

#include "game/shop/unlock_items_data.h"

namespace game::content {

/// The one catalogue of this process, its index lists rebuilt from saved progress when first made.
std::shared_ptr<UnlockItemsData> UnlockCatalogue();

}  // namespace game::content
