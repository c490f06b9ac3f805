#pragma once
// The shop panel of the game scene: opening and closing it, its three tabs (cars, background
// pages, line colours) with their highlights, the coin counter on the panel, and free coins for a
// rewarded ad. Closing the shop loads the game scene again, so that the selected car, line colour
// and page take effect and the current level starts afresh.
//
//   closed ── OpenShops ──> open on a tab (the one the scene leaves active until a tab is pressed)
//   open   ── OpenCarShop / OpenPageShop / OpenLineShop ──> that tab alone, with its highlight
//   open   ── CloseShopItems ──> the game scene loaded again

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/state/shown_text.h"
#include "game/state/store_watch.h"

namespace game {

class ShopManager : public engine::Component {
 public:
  static constexpr int kFreeCoins = 50;  ///< per completed free-coins ad

  // Settings: objects of the game scene.
  engine::Handle<engine::Object> shopItems;       ///< the shop panel
  engine::Handle<engine::Object> settingsButton;  ///< hidden while the shop is open
  engine::Handle<engine::Object> carShopGroup;    ///< each tab's content
  engine::Handle<engine::Object> pageShopGroup;
  engine::Handle<engine::Object> lineColorShopGroup;
  engine::Handle<engine::Object> carShopSelect;   ///< each tab button's highlight
  engine::Handle<engine::Object> pageShopSelect;
  engine::Handle<engine::Object> lineColorShopSelect;
  engine::Handle<engine::Object> coinRewardObject;    ///< the shop's coin flight, started by free coins
  engine::Handle<engine::Object> newUnlock;           ///< hidden when the manager starts
  engine::Handle<engine::Object> closeTutorialPanel;  ///< points at the close button after the first car press
  engine::Handle<engine::Button> carShop;             ///< the three tab buttons
  engine::Handle<engine::Button> pageShop;
  engine::Handle<engine::Button> lineColorShop;
  engine::Handle<engine::Text> coinsText;  ///< the coin counter on the panel

  void Start() override;
  /// Keeps the counter on the saved coins, whatever changed them.
  void Update() override;

  // --- bound to the buttons of the game screen and the panel ---
  void OpenShops();
  void OpenCarShop();
  void OpenPageShop();
  void OpenLineShop();
  /// Hides the panel and loads the game scene again.
  void CloseShopItems();
  /// Free coins: asks for a rewarded ad whose reward is Give50Coins.
  void LoadCoinRewardedAd();

  /// Hides the three tabs' contents and highlights.
  void CloseAllShopObjects();
  void CoinsTextUpdate();
  /// The free-coins reward: kFreeCoins more coins, saved at once, and the coin flight.
  void Give50Coins();

 private:
  void OpenTab(const engine::Handle<engine::Object>& group, const engine::Handle<engine::Object>& highlight);

  StoreWatch coinsSaved_;  ///< tells when savedCoins_ must be read again
  int savedCoins_ = 0;     ///< the saved coin balance, as last read
  NumberText coinsShown_;
};

}  // namespace game
