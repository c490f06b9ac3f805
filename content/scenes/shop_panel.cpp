#include "content/scenes/shop_panel.h"

#include <array>
#include <string>
#include <vector>

#include "content/scenes/hint_parts.h"
#include "content/scenes/item_pictures.h"
#include "content/scenes/pictures.h"
#include "content/scenes/ui_parts.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/elements/element_prefabs.h"
#include "game/presentation/auto_scale.h"
#include "game/rewards/reward_coins_controller.h"
#include "game/shop/card_grid.h"
#include "game/shop/shop_item_list.h"
#include "game/shop/shop_list.h"
#include "game/shop/shop_manager.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

constexpr int kShopSortingOrder = 180;  // over the flow's panels, under the daily reward and the settings
constexpr Vec2 kCardSize{440, 400};
constexpr Vec2 kCardSpacing{480, 430};
constexpr float kGridTop = -330.0f;    ///< below the title row and the tabs
constexpr float kGridBottom = 225.0f;  ///< above the free-coins button
constexpr Vec2 kPricePixels{250, 84};
constexpr int kFlyingCoins = 5;
const Color kNewRed = Color::FromRgba8(0xE5484DFF);
/// The shop button on the game screen: in the top bar beside the coin counter, clear of where any
/// level's line starts.
const UiPlace kShopButtonPlace{{0.0f, 1.0f}, {380, -270}, {130, 130}};

// --- pictures ---

/// A shopping bag: the shop button's icon.
std::shared_ptr<const engine::Texture> BagPicture() {
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture({128, 128}, [](Painter& p) {
    p.StrokePolyline(Painter::ArcPoints({64, 48}, 22, engine::kPi, 2.0f * engine::kPi), 10, palette::kPaper);
    p.FillRoundedRect({22, 46, 84, 68}, 14, palette::kPaper);
    p.FillCircle({48, 64}, 6, palette::kButton);
    p.FillCircle({80, 64}, 6, palette::kButton);
  });
  return picture;
}

/// A price tag: a rounded pill with a coin (or a play mark) on its left; the price or "AD" goes right of it.
std::shared_ptr<const engine::Texture> PaintPriceTag(bool byAd) {
  return PaintPicture(kPricePixels, [byAd](Painter& p) {
    const Rect pill{4, 4, kPricePixels.x - 8, kPricePixels.y - 8};
    p.FillRoundedRect(pill, pill.h * 0.5f, byAd ? palette::kGo : palette::kButton);
    p.StrokeRoundedRect(pill, pill.h * 0.5f, 6, palette::kInk);
    const Vec2 mark{46, kPricePixels.y * 0.5f};
    if (byAd) {
      const std::array<Vec2, 3> play{mark + Vec2(-14, -18), mark + Vec2(20, 0), mark + Vec2(-14, 18)};
      p.FillPolygon(play, palette::kPaper);
      return;
    }
    p.FillCircle(mark, 25, game::kGold);
    p.StrokeCircle(mark, 25, 5, game::kDarkGold);
  });
}

std::shared_ptr<const engine::Texture> PriceTagPicture(bool byAd) {
  static const std::array<std::shared_ptr<const engine::Texture>, 2> tags{PaintPriceTag(false), PaintPriceTag(true)};
  return tags[byAd ? 1 : 0];
}

/// A white tick on a green disc: the selected mark.
std::shared_ptr<const engine::Texture> TickPicture() {
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture({96, 96}, [](Painter& p) {
    p.FillCircle({48, 48}, 44, palette::kGo);
    p.StrokeCircle({48, 48}, 44, 6, palette::kInk);
    const std::array<Vec2, 3> tick{Vec2{26, 50}, Vec2{42, 66}, Vec2{70, 32}};
    p.StrokePolyline(tick, 11, palette::kPaper);
  });
  return picture;
}

// --- card parts ---

/// A card: the white rounded panel, its button and the item's picture (child 0).
engine::Button& AddCardBase(Object& card, const std::shared_ptr<const engine::Texture>& picture) {
  auto& rect = card.AddComponent<engine::RectTransform>();
  rect.sizeDelta = kCardSize;
  auto& panel = card.AddComponent<engine::UiImage>();
  panel.color = palette::kPaper;
  panel.cornerRadius = 36.0f;
  panel.outlineColor = palette::kInk;
  panel.outlineWidth = 6.0f;
  AddPicture(card, card.name() + "Picture", {{0.5f, 0.5f}, {0, 40}, {360, 220}}, picture);
  return card.AddComponent<engine::Button>();
}

struct CostObjects {
  Object& icon;
  Object& priceText;
  Object& adLabel;
};

/// The price at the card's foot, hidden until a locked item shows it.
CostObjects AddCost(Object& parent, const std::string& name) {
  const UiPlace place{{0.5f, 0.0f}, {0, 62}, kPricePixels};
  Object& icon = AddPicture(parent, name + "Icon", place, PriceTagPicture(false));
  icon.GetComponent<engine::UiImage>()->preserveAspect = false;
  Object& price = AddLabel(parent, name + "Price", {{0.5f, 0.0f}, {30, 62}, {160, 76}}, "", 52, palette::kPaper).gameObject();
  Object& ad = AddLabel(parent, name + "AdLabel", {{0.5f, 0.0f}, {30, 62}, {160, 76}}, "AD", 52, palette::kPaper).gameObject();
  for (Object* part : {&icon, &price, &ad}) part->SetActive(false);
  return {icon, price, ad};
}

/// The tick on the top right corner and "SELECTED" at the foot, hidden as authored.
Object& AddSelectedMark(Object& card) {
  Object& mark = AddElement(card, card.name() + "Selected", {{0.5f, 0.5f}, {0, 0}, kCardSize});
  AddPicture(mark, card.name() + "Tick", {{1.0f, 1.0f}, {-52, -52}, {80, 80}}, TickPicture());
  AddLabel(mark, card.name() + "SelectedText", {{0.5f, 0.0f}, {0, 62}, {300, 70}}, "SELECTED", 46);
  mark.SetActive(false);
  return mark;
}

/// The red "NEW" badge on the top right corner.
Object& AddNewBadge(Object& card) {
  Object& badge = AddPanel(card, card.name() + "New", {{1.0f, 1.0f}, {-72, -44}, {124, 58}}, kNewRed);
  badge.GetComponent<engine::UiImage>()->cornerRadius = 29.0f;
  AddLabel(badge, card.name() + "NewText", {{0.5f, 0.5f}, {0, 0}, {124, 58}}, "NEW", 38, palette::kPaper);
  badge.SetActive(false);
  return badge;
}

/// A dark tag with a lock and the unlock level on the top left corner.
Object& AddLevelLock(Object& card) {
  Object& lock = AddPanel(card, card.name() + "Lock", {{0.0f, 1.0f}, {138, -44}, {240, 62}}, palette::kInk);
  lock.GetComponent<engine::UiImage>()->cornerRadius = 31.0f;
  AddPicture(lock, card.name() + "LockIcon", {{0.0f, 0.5f}, {34, 2}, {46, 46}}, IconPicture(Icon::Lock, palette::kPaper));
  AddLabel(lock, card.name() + "LockText", {{0.5f, 0.5f}, {22, 0}, {190, 56}}, "", 34, palette::kPaper).wrap = false;
  lock.SetActive(false);
  return lock;
}

/// The car card template, its children in the order the car shop reads them.
engine::Prefab CarCardPrefab() {
  return engine::Prefab("ShopCarCard", [](Object& card) {
    AddCardBase(card, nullptr);
    Object& cost = AddElement(card, "CarCost", {{0.5f, 0.5f}, {0, 0}, kCardSize});
    AddCost(cost, "CarCost");
    AddSelectedMark(card);
    AddNewBadge(card);
    AddLevelLock(card);
  });
}

/// A line or page card: its item, price and marks.
template <class Item>
Item& AddItemCard(Object& grid, const std::string& name, const std::shared_ptr<const engine::Texture>& picture,
                  const ItemPrice& price, const CostSprites& costSprites) {
  Object& card = grid.CreateChild(name);
  engine::Button& button = AddCardBase(card, picture);
  const CostObjects cost = AddCost(card, name + "Cost");
  auto& item = card.AddComponent<Item>();
  item.costImage = cost.icon;
  item.costText = cost.priceText;
  item.adText = cost.adLabel;
  item.selected = AddSelectedMark(card);
  item.coinCost = price.coinCost;
  item.adCost = price.adCost;
  item.costSprite = costSprites;
  button.AddListener(Call(static_cast<ShopItem&>(item), &ShopItem::ButtonPressed));
  return item;
}

// --- the panel ---

/// A tab button: grey, green while its tab is open (the highlight under the caption).
engine::Button& AddTab(Object& card, const std::string& name, const std::string& caption, float x,
                       engine::Handle<Object>& highlight) {
  const UiPlace place{{0.5f, 1.0f}, {x, -245}, {310, 120}};
  Object& tab = AddPanel(card, name, place, palette::kLocked);
  auto& button = tab.AddComponent<engine::Button>();
  Object& lit = AddPanel(tab, name + "Highlight", {{0.5f, 0.5f}, {0, 0}, place.size}, palette::kGo);
  lit.GetComponent<engine::UiImage>()->raycastTarget = false;
  lit.SetActive(false);
  highlight = lit;
  AddLabel(tab, name + "Caption", {{0.5f, 0.5f}, {0, 0}, place.size}, caption, 54, palette::kPaper);
  return button;
}

/// The content of one tab: the grid its cards are laid out in.
Object& AddTabGroup(Object& card, const std::string& name, engine::Handle<Object>& group) {
  // Between the tabs and the free-coins button, however tall the screen.
  Object& grid = AddElement(card, name, {});
  auto& rect = *grid.GetComponent<engine::RectTransform>();
  rect.anchorMin = {0.5f, 0.0f};
  rect.anchorMax = {0.5f, 1.0f};
  rect.sizeDelta = {1000.0f, kGridTop - kGridBottom};
  rect.anchoredPosition = {0.0f, 0.5f * (kGridTop + kGridBottom)};
  auto& layout = grid.AddComponent<game::CardGrid>();
  layout.columns = 2;
  layout.cellSpacing = kCardSpacing;
  group = grid;
  return grid;
}

/// The coin counter of the panel: a dark pill with a coin and the saved coins.
engine::Text& AddCoinCounter(Object& card, engine::RectTransform*& coinPlace) {
  Object& counter = AddPanel(card, "ShopCoins", {{1.0f, 1.0f}, {-175, -95}, {290, 110}}, palette::kInk);
  counter.GetComponent<engine::UiImage>()->cornerRadius = 55.0f;
  coinPlace = AddCoin(counter, "ShopCoinsIcon", {{0.0f, 0.5f}, {55, 0}, {72, 72}}).gameObject().GetComponent<engine::RectTransform>();
  engine::Text& text = AddLabel(counter, "ShopCoinsText", {{0.5f, 0.5f}, {45, 0}, {170, 100}}, "0", 58, palette::kPaper);
  text.shrinkToFit = true;  // right of the coin, smaller rather than wrapped for many coins
  return text;
}

/// Coins that pop up above the free-coins button and fly to the counter (its frame: the card's top right).
Object& AddFreeCoinsFlight(Object& card, engine::RectTransform& counter, engine::RectTransform& counterCoin) {
  Object& flying = AddElement(card, "ShopCoinsAnim", {});
  flying.GetComponent<engine::RectTransform>()->StretchToParent();
  flying.SetActive(false);
  const Vec2 target = counter.anchoredPosition.value() + counterCoin.anchoredPosition.value() -
                      Vec2(counter.sizeDelta.value().x * 0.5f, 0);
  for (int i = 0; i < kFlyingCoins; ++i) {
    const Vec2 at = target + Vec2(-420.0f + 70.0f * static_cast<float>(i), -1100.0f + 40.0f * static_cast<float>(i % 2));
    AddCoin(flying, "ShopFlyingCoin" + std::to_string(i), {{1.0f, 1.0f}, at, {72, 72}});
  }
  Object& landing = AddElement(flying, "ShopCoinsLanding", {{1.0f, 1.0f}, target, {72, 72}});
  auto& fly = flying.AddComponent<game::RewardCoinControllerShop>();
  fly.toPos = *landing.GetComponent<engine::RectTransform>();
  return flying;
}

/// A pointing hand beckoning at `place` from below it.
Object& AddPointingHand(Object& parent, const std::string& name, const UiPlace& place) {
  Object& hand = AddPicture(parent, name, {place.anchor, place.position + Vec2(30, -place.size.y * 0.5f - 70), {110, 150}},
                            HandPicture());
  auto& beckon = hand.AddComponent<game::AutoScale>();
  beckon.scaleTo = engine::Vec3(1.15f);
  beckon.time = 0.45f;
  hand.SetActive(false);
  return hand;
}

game::ShopList& AddCarTab(Object& card, game::ShopManager& shop, const GameConfiguration& configuration,
                          const CostSprites& costSprites) {
  Object& grid = AddTabGroup(card, "CarShopGroup", shop.carShopGroup);
  auto& cars = grid.AddComponent<game::ShopList>();
  cars.m_gameSettings = &configuration.general;
  cars.CarButonPrefab = CarCardPrefab();
  cars.carParents = grid;
  cars.costSprite = costSprites;
  cars.itemsData = UnlockCatalogue();
  return cars;
}

/// A tab of authored cards, one per price, card i named `cardName` + i and showing `pictures`[i];
/// hidden until its tab button is pressed.
template <class Item, class List>
void AddItemTab(Object& card, const std::string& groupName, engine::Handle<Object>& group, const std::string& cardName,
                const std::vector<ItemPrice>& prices, const std::vector<ItemPicture>& pictures,
                const CostSprites& costSprites) {
  Object& grid = AddTabGroup(card, groupName, group);
  auto& list = grid.AddComponent<List>();
  for (std::size_t i = 0; i < prices.size(); ++i) {
    list.itemList.emplace_back(
        AddItemCard<Item>(grid, cardName + std::to_string(i), pictures.at(i), prices[i], costSprites).gameObject());
  }
  grid.SetActive(false);
}

}  // namespace

void AddShop(engine::Scene& scene, Object& canvas, Object* settingsButton, const GameConfiguration& configuration,
             game::Game_scneManager& manager) {
  Object& shopObject = scene.CreateObject("ShopManager");
  auto& shop = shopObject.AddComponent<game::ShopManager>();
  if (settingsButton) shop.settingsButton = *settingsButton;

  Object& shopCanvas = AddCanvas(scene, "ShopCanvas", kShopSortingOrder);
  Object& panel = AddBackdrop(shopCanvas, "ShopPanel", palette::kDim);
  shop.shopItems = panel;
  // The card keeps off the banner at the bottom of the screen.
  Object& bannerFree = AddBannerFreeArea(panel, "ShopBannerFreeArea");
  Object& card = AddElement(bannerFree, "ShopCard", {});
  auto& cardRect = *card.GetComponent<engine::RectTransform>();
  cardRect.StretchToParent();
  cardRect.sizeDelta = {-36.0f, -36.0f};
  auto& cardImage = card.AddComponent<engine::UiImage>();
  cardImage.color = palette::kPaper;
  cardImage.cornerRadius = 40.0f;
  cardImage.outlineColor = palette::kInk;
  cardImage.outlineWidth = 6.0f;

  const CostSprites costSprites{PriceTagPicture(false), PriceTagPicture(true)};
  AddLabel(card, "ShopTitle", {{0.5f, 1.0f}, {-20, -95}, {360, 120}}, "SHOP", 92);
  engine::RectTransform* counterCoin = nullptr;
  engine::Text& coins = AddCoinCounter(card, counterCoin);
  shop.coinsText = coins;

  shop.carShop = AddTab(card, "ShopCarsTab", "CARS", -330, shop.carShopSelect);
  shop.lineColorShop = AddTab(card, "ShopLinesTab", "LINES", 0, shop.lineColorShopSelect);
  shop.pageShop = AddTab(card, "ShopPagesTab", "PAGES", 330, shop.pageShopSelect);
  shop.carShop->AddListener(Call(shop, &game::ShopManager::OpenCarShop));
  shop.lineColorShop->AddListener(Call(shop, &game::ShopManager::OpenLineShop));
  shop.pageShop->AddListener(Call(shop, &game::ShopManager::OpenPageShop));
  shop.carShopSelect->SetActive(true);  // the cars' tab is the one open first

  game::ShopList& cars = AddCarTab(card, shop, configuration, costSprites);
  const auto catalogue = UnlockCatalogue();
  AddItemTab<game::LineItem, game::LineShopList>(card, "LineColorShopGroup", shop.lineColorShopGroup, "ShopLine",
                                                 configuration.shop.lineSkins, catalogue->lineSpritesShop, costSprites);
  AddItemTab<game::PageItem, game::PageShopList>(card, "PageShopGroup", shop.pageShopGroup, "ShopPage",
                                                 configuration.shop.pages, catalogue->pageSpritesShop, costSprites);

  const UiPlace closePlace{{0.0f, 1.0f}, {95, -95}, {120, 120}};
  BindKeys(AddIconButton(card, "ShopCloseButton", closePlace, IconPicture(Icon::Close, palette::kPaper),
                         Call(cars, &game::ShopList::closeSHopPanel, Call(shop, &game::ShopManager::CloseShopItems)),
                         palette::kLocked),
           false, {keys::kBack});
  // Points at the close button once the first car was pressed: closing puts the choice to use.
  shop.closeTutorialPanel = AddPointingHand(card, "ShopCloseHand", closePlace);

  engine::Button& freeCoins = AddButton(card, "FreeCoinsButton", {{0.5f, 0.0f}, {0, 120}, {600, 150}},
                                        "FREE +" + std::to_string(game::ShopManager::kFreeCoins),
                                        Call(shop, &game::ShopManager::LoadCoinRewardedAd), palette::kGo);
  AddPicture(freeCoins.gameObject(), "FreeCoinsPlay", {{0.0f, 0.5f}, {70, 0}, {64, 64}},
             IconPicture(Icon::Play, palette::kPaper));
  shop.coinRewardObject =
      AddFreeCoinsFlight(card, *coins.gameObject().parent()->GetComponent<engine::RectTransform>(), *counterCoin);
  panel.SetActive(false);

  // The game screen's shop button, with the hand the level flow raises when a car opens.
  AddIconButton(canvas, "ShopButton", kShopButtonPlace, BagPicture(),
                Call(cars, &game::ShopList::clickOnShopbtn, Call(shop, &game::ShopManager::OpenShops)));
  manager.shopTutorial = AddPointingHand(canvas, "ShopHand", kShopButtonPlace);
}

}  // namespace game::content
