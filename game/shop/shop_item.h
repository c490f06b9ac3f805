#pragma once
// The line-skin and page cards of the shop. Each card is an authored button carrying one item
// with its own price; its list (shop_item_list.h) numbers the items by their place in the list.
//
//   locked:    the price shows (coin icon and price, or the ad badge and label); a press buys it
//              for coins or through a rewarded ad, and a bought item is selected at once
//   unlocked:  no price; the selected mark follows the saved selection; a press selects it
//
// Selecting clears every mark of the kind's enabled lists first, then saves the choice. A line
// skin colours the lines drawn after it; a page is shown at once on the scene's backgrounds when
// the scene has its manager, else at the next load of the game scene.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "game/shop/shop_purchase.h"
#include "game/state/level_flow.h"

namespace game {

/// What the line and page cards share; each kind says where its index, unlock and selection live.
class ShopItem : public engine::Component {
 public:
  static constexpr float kSelectedCheckDelay = 0.2f;  ///< after every item and list exists

  // Settings.
  engine::Handle<engine::Object> costText;   ///< shows the coin price
  engine::Handle<engine::Object> adText;     ///< the advertisement label
  engine::Handle<engine::Object> costImage;  ///< the price icon (an image)
  engine::Handle<engine::Object> selected;   ///< the selected mark
  int coinCost = 0;
  bool adCost = false;  ///< unlocked by a rewarded ad instead of coins
  CostSprites costSprite;

  /// A locked item shows its price; an unlocked one checks its mark after kSelectedCheckDelay.
  void Start() override;
  /// The card's button: selects an unlocked item, buys a locked one.
  void ButtonPressed();
  /// The item bought: reward sound, saved as unlocked, selected, price hidden.
  void UnlockItem();
  /// The selected mark shows if and only if this item is the saved selection.
  void SelectedCheck();
  /// Shows or hides the selected mark.
  void ShowSelected(bool shown);

  /// The item's index in its kind, as its list numbered it.
  virtual int itemIndex() const = 0;
  /// Set by the list: the item's place in it.
  virtual void SetItemIndex(int index) = 0;

 protected:
  virtual bool IsUnlocked() const = 0;
  virtual void SaveUnlocked() const = 0;
  virtual int SavedSelection() const = 0;
  /// Saves this item as the selection and applies it where it shows at once.
  virtual void SaveSelection() = 0;
  /// Hides the selected marks of every enabled list of this kind.
  virtual void UnselectAll() const = 0;

 private:
  void Select();
  void Buy();
};

/// A line skin: the colour of the lines drawn after it is selected.
class LineItem : public ShopItem {
 public:
  int lineIndex = 0;  ///< overwritten by the list

  int itemIndex() const override { return lineIndex; }
  void SetItemIndex(int index) override { lineIndex = index; }

 protected:
  bool IsUnlocked() const override;
  void SaveUnlocked() const override;
  int SavedSelection() const override;
  void SaveSelection() override;
  void UnselectAll() const override;
};

/// A background page: the picture behind the level.
class PageItem : public ShopItem {
 public:
  int pageIndex = 0;                  ///< overwritten by the list
  engine::Handle<SceneFlow> manager;  ///< the scene's manager, looked up each time the item is enabled

  void OnEnable() override;
  int itemIndex() const override { return pageIndex; }
  void SetItemIndex(int index) override { pageIndex = index; }

 protected:
  bool IsUnlocked() const override;
  void SaveUnlocked() const override;
  int SavedSelection() const override;
  /// Saves the page and shows it on every background at once (with a manager).
  void SaveSelection() override;
  void UnselectAll() const override;
};

}  // namespace game
