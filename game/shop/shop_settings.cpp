/*
 * Turns the shop's price file into two price lists and refuses the file at the first mismatch.
 * Both lists go through ReadPrices, so they obey the same rules, and the line skins are checked
 * before the pages.
 */
#include "game/shop/shop_settings.h"

#include "game/state/json_fields.h"

namespace game {
namespace {

/// The prices of `root`.`key`, one for each of the `count` items the game has pictures of.
std::vector<ItemPrice> ReadPrices(const JsonFields& root, std::string_view key, std::size_t count,
                                  std::string_view items) {
  const std::vector<JsonFields> entries = root.Array(key);
  const std::string pictured = std::to_string(count) + " " + std::string(items) + " the game has pictures for";
  // With 3 pictures and 5 entries the error points at entry [3], the first surplus one; with too
  // few entries there is none to point at, so the list itself is named.
  if (entries.size() > count) entries[count].Fail("an entry past the " + pictured);
  if (entries.size() < count) root.Fail(key, std::to_string(entries.size()) + " entries for the " + pictured);
  std::vector<ItemPrice> prices;
  for (const JsonFields& item : entries) {
    // Checked before the reads, so a misspelled field is reported by its own name.
    item.RejectUnknownFields({"coinCost", "adCost"});
    const ItemPrice price{item.Int("coinCost"), item.Bool("adCost")};
    if (price.coinCost < 0) item.Fail("coinCost", "must not be negative");
    prices.push_back(price);
  }
  return prices;
}

}  // namespace

ShopSettings LoadShopSettings(const std::filesystem::path& file, std::size_t lineSkinCount, std::size_t pageCount) {
  const JsonFields root = JsonFields::LoadFile(file);
  root.RejectUnknownFields({"lineSkins", "pages"});
  return {ReadPrices(root, "lineSkins", lineSkinCount, "line skins"), ReadPrices(root, "pages", pageCount, "pages")};
}

}  // namespace game
