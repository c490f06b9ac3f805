#include "game/shop/shop_settings.h"

#include "game/state/json_fields.h"

namespace game {
namespace {

std::vector<ItemPrice> ReadPrices(const JsonFields& root, std::string_view key) {
  std::vector<ItemPrice> prices;
  for (const JsonFields& item : root.Array(key)) {
    item.RejectUnknownFields({"coinCost", "adCost"});
    const ItemPrice price{item.Int("coinCost"), item.Bool("adCost")};
    if (price.coinCost < 0) item.Fail("coinCost", "must not be negative");
    prices.push_back(price);
  }
  return prices;
}

}  // namespace

ShopSettings LoadShopSettings(const std::filesystem::path& file) {
  const JsonFields root = JsonFields::LoadFile(file);
  root.RejectUnknownFields({"lineSkins", "pages"});
  return {ReadPrices(root, "lineSkins"), ReadPrices(root, "pages")};
}

}  // namespace game
