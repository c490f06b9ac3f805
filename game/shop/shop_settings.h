#pragma once
// The prices of the line-skin and page cards, read once from `content/config/shop_settings.json`
// (the cars' prices and unlock levels are in the general settings' car list). Item i of each list
// is line skin or page i. Anything missing or malformed, or a negative price, is a ContentError
// naming the file and the JSON path.

#include <filesystem>
#include <vector>

#include "game/shop/shop_purchase.h"

namespace game {

struct ShopSettings {
  std::vector<ItemPrice> lineSkins;  ///< by line-skin index
  std::vector<ItemPrice> pages;      ///< by page index
};

ShopSettings LoadShopSettings(const std::filesystem::path& file);

}  // namespace game
