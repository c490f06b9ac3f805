#pragma once
// A shop tab's list of authored item cards (LineShopList, PageShopList). When the list object is
// created it numbers its items by their place in `itemList`: an object there without an item of
// the list's kind keeps its place, so the next item's index still counts it. While enabled, the
// list answers its kind's `selectedCalled`: an item about to be selected asks every enabled list
// of its kind to clear their marks.

#include <algorithm>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "game/shop/shop_item.h"

namespace game {

template <class Item>
class ShopItemList : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> itemList;  ///< setting: the item cards in index order

  /// Every enabled list of this kind hides all its selected marks.
  static void selectedCalled() {
    const std::vector<engine::Handle<ShopItemList>> listening = Listening();  // a list may go meanwhile
    for (const auto& list : listening) {
      if (ShopItemList* live = list.get()) live->AllItemsUnselected();
    }
  }

  /// Numbers the items by their place in the list.
  void Awake() override {
    for (std::size_t place = 0; place < itemList.size(); ++place) {
      if (Item* item = ItemAt(place)) item->SetItemIndex(static_cast<int>(place));
    }
  }
  void OnEnable() override { Listening().push_back(engine::Handle<ShopItemList>(this)); }
  void OnDisable() override {
    auto& listening = Listening();
    listening.erase(std::remove_if(listening.begin(), listening.end(),
                                   [this](const auto& list) { return !list.get() || list.get() == this; }),
                    listening.end());
  }
  /// Hides the selected mark of every item of the list.
  void AllItemsUnselected() {
    for (std::size_t place = 0; place < itemList.size(); ++place) {
      if (Item* item = ItemAt(place)) item->ShowSelected(false);
    }
  }

 private:
  Item* ItemAt(std::size_t place) const {
    const engine::Object* card = itemList[place].get();
    return card ? card->GetComponent<Item>() : nullptr;
  }
  /// The enabled lists of this kind, in the order they were enabled.
  static std::vector<engine::Handle<ShopItemList>>& Listening() {
    static std::vector<engine::Handle<ShopItemList>> lists;
    return lists;
  }
};

/// The line-skin tab's list.
class LineShopList final : public ShopItemList<LineItem> {};
/// The page tab's list.
class PageShopList final : public ShopItemList<PageItem> {};

}  // namespace game
