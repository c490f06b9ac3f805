#pragma once
// The prices of the line-skin and page cards, read once from `content/config/shop_settings.json`
// (the cars' prices and unlock levels are in the general settings' car list). Item i of each list
// is line skin or page i, and each list prices exactly the items the game has pictures for.
// Anything missing or malformed, a negative price, or one price too many or too few is a
// ContentError naming the file and the JSON path.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "game/shop/shop_purchase.h"

namespace game {

struct ShopSettings {
  std::vector<ItemPrice> lineSkins;  ///< by line-skin index
  std::vector<ItemPrice> pages;      ///< by page index
};

/// Reads `file`, which must price `lineSkinCount` line skins and `pageCount` pages.
ShopSettings LoadShopSettings(const std::filesystem::path& file, std::size_t lineSkinCount, std::size_t pageCount);

}  // namespace game
