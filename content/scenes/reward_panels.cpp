/*
 * Adds the rewards to the level-complete panel: the earned coins, the gift bar, the multiplier bar
 * and the gift card. AddLevelRewards first puts a LevelCompletePanel component on the panel, and
 * the bar and the card then store their parts in it. The flying coins are made once and shared
 * between that component and the multiplier. The flying coins, the gift card and the single gift
 * displays start inactive and are left for the reward components to show. Button callbacks hold
 * handles to the components and check them on each press.
 */
#include "content/scenes/reward_panels.h"

#include <array>
#include <string>

#include "content/cars/car_design.h"
#include "content/scenes/pictures.h"
#include "content/scenes/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/drawing/m_line.h"
#include "game/elements/element_prefabs.h"
#include "game/presentation/auto_scale.h"
#include "game/rewards/gift_opening.h"
#include "game/rewards/gift_panel.h"
#include "game/rewards/multiplier_control.h"
#include "game/rewards/reward_coins_controller.h"
#include "game/state/constants.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;

constexpr float kBarWidth = 600.0f;
constexpr int kFlyingCoins = 6;
// Labels and colours are matched by index, from left to right, so the two arrays must keep the
// same length and order.
constexpr std::array<const char*, 5> kZoneLabels{"x1", "x3", "x5", "x3", "x1"};
constexpr float kZoneWidth = 128.0f;
constexpr float kArrowSweepSeconds = 1.1f;
constexpr engine::Vec2 kArrowPixels{50, 100};
const engine::Color kZoneColours[] = {engine::Color::FromRgba8(0xF7D774FF), engine::Color::FromRgba8(0xFFB84DFF),
                                      engine::Color::FromRgba8(0x5CC28AFF), engine::Color::FromRgba8(0xFFB84DFF),
                                      engine::Color::FromRgba8(0xF7D774FF)};

/// "+10" and a coin on the card; the coins that pop up under the saved counter and fly into it.
Object& AddEarnedCoins(Object& panel, Object& card, engine::RectTransform& counter) {
  // The label and the amount the flying coins add both come from Constants::coinReward, so what is
  // shown and what is paid stay in step.
  Object& earned = AddElement(card, "EarnedCoins", {{0.5f, 0.5f}, {0, 75}, {400, 110}});
  AddSpinningCoin(earned, "EarnedCoinIcon", {{0.5f, 0.5f}, {-80, 0}, {84, 84}});
  AddLabel(earned, "EarnedCoinText", {{0.5f, 0.5f}, {50, 0}, {200, 110}}, "+" + std::to_string(Constants::coinReward),
           72);
  // The flying coins share the counter's frame: the whole screen, anchored at its top left.
  Object& flying = AddElement(panel, "CoinsAnim", {});
  flying.GetComponent<engine::RectTransform>()->StretchToParent();
  flying.SetActive(false);
  // The counter's position is read once, here, so the counter must already be in its final place.
  // For one at (160, -270) the first coin is at (120, -440), and the row runs 170 to the right
  // with every second coin 18 higher.
  const Vec2 from = counter.anchoredPosition.value() + Vec2(-40.0f, -170.0f);
  for (int i = 0; i < kFlyingCoins; ++i) {
    const Vec2 at = from + Vec2(34.0f * static_cast<float>(i), 18.0f * static_cast<float>(i % 2));
    // Using the counter's own anchor lets the coin positions and the counter's position be
    // compared directly; with another anchor the offset above would point somewhere else.
    AddCoin(flying, "FlyingCoin" + std::to_string(i), {counter.anchorMin, at, {64, 64}});
  }
  auto& fly = flying.AddComponent<game::RewardCoinsController>();
  fly.toPos = counter;
  fly.coinsToAdd = Constants::coinReward;
  return flying;
}

/// A wrapped gift box: what the bar fills toward.
void AddGiftBox(Object& parent, const std::string& name, const game::content::UiPlace& place) {
  Object& box = AddPanel(parent, name, place, engine::Color::FromRgba8(0xF25F5CFF));
  const float w = place.size.x, h = place.size.y;
  // The lid is 12 percent wider than the box, and its top stands 3 percent of the height above the
  // box's. For a box of 260 by 220 it is about 291 by 66.
  AddPanel(box, name + "Lid", {{0.5f, 1.0f}, {0, -h * 0.12f}, {w * 1.12f, h * 0.3f}}, engine::Color::FromRgba8(0xF25F5CFF));
  auto& ribbon = AddElement(box, name + "Ribbon", {{0.5f, 0.5f}, {0, 0}, {w * 0.2f, h}}).AddComponent<engine::UiImage>();
  ribbon.color = game::kGold;
  ribbon.raycastTarget = false;
}

/// The gift bar: a tab with the box, the bar and its five ticks.
void AddGiftBar(Object& card, game::LevelCompletePanel& rewards) {
  Object& tab = AddElement(card, "GiftCheckTab", {{0.5f, 0.5f}, {0, -40}, {800, 120}});
  AddGiftBox(tab, "GiftBarBox", {{0.5f, 0.5f}, {-350, 0}, {80, 70}});
  Object& track = AddPanel(tab, "GiftBarTrack", {{0.5f, 0.5f}, {40, 0}, {kBarWidth, 50}}, palette::kFrame);
  // The fill is 12 shorter and 12 thinner than the track, leaving a rim of 6 all round, and its
  // corner radius of 19 is half its height, which makes the ends round.
  auto& fill = AddElement(track, "GiftBarFill", {{0.5f, 0.5f}, {0, 0}, {kBarWidth - 12, 38}})
                   .AddComponent<engine::UiImage>();
  fill.color = palette::kGo;
  fill.cornerRadius = 19.0f;
  fill.fillMethod = engine::UiImage::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  rewards.fillBar = fill;
  for (int i = 0; i < 5; ++i) {
    // The ticks mark 20, 40, 60, 80 and 100 percent of the bar: x = -180, -60, 60, 180 and 300.
    // The last one is pulled back to 280, so its disc reaches only 9 past the track's end and not
    // 29.
    const float x = kBarWidth * (0.2f * static_cast<float>(i + 1) - 0.5f);
    auto& tick = AddDisc(track, "GiftTick" + std::to_string(i), {{0.5f, 0.5f}, {x - (i == 4 ? 20.0f : 0.0f), 0}, {58, 58}},
                         palette::kPaper, palette::kInk);
    // Ticks are stored from left to right, so the index in the list is also the step on the bar.
    rewards.ticks.emplace_back(tick);
  }
  // A plain gold picture has no detail to lose when it is stretched, so 4 by 4 pixels are enough.
  rewards.tickFilled = std::make_shared<engine::Texture>(engine::Image(4, 4, engine::Rgba8::From(game::kGold)));
  rewards.GiftCheckTab = tab;
}

/// A pointer standing over the zones, its head pointing down into the zone it will pick.
std::shared_ptr<const engine::Texture> ArrowPicture() {
  // Painted once and shared by every multiplier bar built later.
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture(kArrowPixels, [](engine::Painter& p) {
    const float w = kArrowPixels.x, h = kArrowPixels.y;
    // The shaft is 14 wide down to the middle, then the head widens to 42 and ends in a tip at
    // (25, 94). The margins of 4 and 6 leave room for the outline, which reaches 2.5 outside the
    // shape.
    const std::array<engine::Vec2, 7> pointer{{{w * 0.36f, 4}, {w * 0.64f, 4}, {w * 0.64f, h * 0.52f}, {w - 4, h * 0.52f},
                                               {w * 0.5f, h - 6}, {4, h * 0.52f}, {w * 0.36f, h * 0.52f}}};
    p.FillPolygon(pointer, palette::kInk);
    p.StrokePolyline(pointer, 5, palette::kPaper, true);
  });
  return picture;
}

/// The multiplier bar under the coins: five zones, the sweeping arrow, the amount and GET.
void AddMultiplier(Object& card, Object& coinsAnim) {
  Object& bar = AddElement(card, "MultiplierBar", {{0.5f, 0.5f}, {0, -200}, {5 * kZoneWidth, 200}});
  auto& control = bar.AddComponent<game::MultiplierControl>();
  for (std::size_t i = 0; i < kZoneLabels.size(); ++i) {
    // Centres the five zones on the bar: x = -256, -128, 0, 128 and 256, side by side with no gaps
    // across its 640 units.
    const float x = kZoneWidth * (static_cast<float>(i) - 2.0f);
    Object& zone = AddPanel(bar, "MultiplierZone" + std::to_string(i), {{0.5f, 0.5f}, {x, -10}, {kZoneWidth, 80}},
                            kZoneColours[i]);
    zone.GetComponent<engine::UiImage>()->cornerRadius = 12.0f;
    auto& label = AddLabel(zone, "MultiplierLabel" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, game::MultiplierControl::kLabelSize},
                           kZoneLabels[i], 44);
    // The labels go in from left to right, in the same order as the zones.
    control.multiplierItems.emplace_back(label.gameObject().GetComponent<engine::RectTransform>());
  }
  Object& reference = AddElement(bar, "MultiplierReference", {{0.5f, 0.5f}, {0, 0}, {4, 4}});
  // Starts 10 inside the bar's left end, at x = -310, and sweeps to 310, 10 inside the right end.
  // At a height of 62 the tip comes down to y = 18, just inside the zones, whose top edge is at
  // 30.
  Object& arrow = AddPicture(bar, "MultiplierArrow", {{0.5f, 0.5f}, {-2.5f * kZoneWidth + 10, 62}, kArrowPixels},
                             ArrowPicture());
  auto& sweep = arrow.AddComponent<game::MultiplierArrowMove>();
  sweep.time = kArrowSweepSeconds;
  sweep.endPosX = 2.5f * kZoneWidth - 10;
  control.reference = reference.GetComponent<engine::RectTransform>();
  control.arrow = arrow.GetComponent<engine::RectTransform>();
  // The bar is 640 canvas units for about twelve units of the level: the x5 zone is its middle fifth.
  control.canvasUnitsPerWorldUnit = 5 * kZoneWidth / 12.0f;
  // GET spans x = -270 to 30 and the amount 30 to 270, so the two together are centred under the
  // zones. The callback holds a handle, and a press does nothing once the control is gone.
  engine::Button& get = AddButton(bar, "MultiplierGetButton", {{0.5f, 0.5f}, {-120, -140}, {300, 110}}, "GET",
                                  [target = engine::Handle<game::MultiplierControl>(control)] {
                                    if (auto* live = target.get()) live->GetPressed();
                                  });
  AddAdBadge(get.gameObject(), "MultiplierAdBadge");
  control.expectedRewardText = AddLabel(bar, "MultiplierAmount", {{0.5f, 0.5f}, {150, -140}, {240, 110}}, "+50", 64);
  control.getButton = get.gameObject();
  // The same flying coins as the complete panel uses, so both ways of being paid show one
  // animation.
  control.coinReward = coinsAnim;
}

/// One gift's display: the item on a pulsing golden glow, and its caption.
Object& AddGiftDisplay(Object& card, const std::string& name, const std::string& caption) {
  Object& display = AddElement(card, name, {{0.5f, 0.5f}, {0, 60}, {520, 520}});
  // Hidden from the start, so that the displays, which all sit in the same place on the card,
  // don't show on top of one another.
  display.SetActive(false);
  engine::UiImage& glow = AddDisc(display, name + "Glow", {{0.5f, 0.5f}, {0, 10}, {440, 440}}, game::kGold.WithAlpha(0.3f),
                                  game::kGold.WithAlpha(0.0f));
  glow.gameObject().AddComponent<game::AutoScale>().scaleTo = engine::Vec3(1.12f);
  // The caption's centre is 40 below the display's bottom edge, clear of the glow.
  AddLabel(display, name + "Caption", {{0.5f, 0.0f}, {0, -40}, {600, 90}}, caption, 56);
  return display;
}

void AddCarPicture(Object& display, const CarDesign& design) {
  Object& body = AddPanel(display, "CarBody", {{0.5f, 0.5f}, {0, 20}, {300, 110}}, design.bodyColor);
  // The cabin reaches 5 down into the body, so the two shapes join without a seam. The window
  // shares its centre and is added later, to be drawn on top.
  AddPanel(body, "CarCabin", {{0.5f, 1.0f}, {-20, 40}, {150, 90}}, design.bodyColor);
  AddPanel(body, "CarWindow", {{0.5f, 1.0f}, {-20, 40}, {100, 50}}, engine::Color::FromRgba8(0xCFE9F5FF));
  // The wheels' tops are at y = 0 and the body's bottom is at -35, so the wheels cover its lower
  // edge.
  for (float x : {-95.0f, 95.0f}) AddDisc(display, "CarWheel", {{0.5f, 0.5f}, {x, -45}, {90, 90}}, palette::kInk, palette::kInk);
}

void AddPagePicture(Object& display, int page) {
  static const engine::Color kSkies[] = {engine::Color::FromRgba8(0xDCEFF5FF), engine::Color::FromRgba8(0xFDE2C8FF),
                                         engine::Color::FromRgba8(0xE6DDF7FF), engine::Color::FromRgba8(0xD9F2E0FF)};
  // The four skies repeat, so page 5 has the same sky as page 1. The page must not be negative,
  // because % keeps the sign and would give an index before the array.
  Object& page_ = AddPanel(display, "PageSky", {{0.5f, 0.5f}, {0, 10}, {340, 260}}, kSkies[page % 4]);
  AddDisc(page_, "PageSun", {{0.5f, 0.5f}, {90, 60}, {70, 70}}, game::kGold, game::kDarkGold);
  auto& hill = AddElement(page_, "PageHill", {{0.5f, 0.0f}, {0, 50}, {330, 90}}).AddComponent<engine::UiImage>();
  hill.color = engine::Color::FromRgba8(0x8FBF6AFF);
  hill.cornerRadius = 45.0f;
  hill.raycastTarget = false;
}

void AddLinePicture(Object& display, engine::Color colour) {
  for (int i = 0; i < 4; ++i) {
    // The strokes stand 80 apart and each covers about 103 across once tilted by 20 degrees, so
    // their ends overlap and the four read as one zigzag line.
    Object& stroke = AddElement(display, "LineStroke" + std::to_string(i),
                                {{0.5f, 0.5f}, {-120.0f + 80.0f * static_cast<float>(i), 10.0f * static_cast<float>(i % 2)},
                                 {110, 34}});
    stroke.transform().SetLocalEulerAngles({0, 0, i % 2 ? -20.0f : 20.0f});
    auto& ink = stroke.AddComponent<engine::UiImage>();
    ink.color = colour;
    ink.cornerRadius = 17.0f;
    ink.outlineColor = palette::kInk;
    ink.outlineWidth = 4.0f;
    ink.raycastTarget = false;
  }
}

/// The gift card over the complete panel, hidden until the bar is full.
Object& AddGiftCard(Object& panels, game::LevelCompletePanel& rewards) {
  Object& backdrop = AddBackdrop(panels, "GiftPanel", palette::kDim);
  backdrop.SetActive(false);
  Object& card = AddPanel(backdrop, "GiftPanelCard", {{0.5f, 0.5f}, {0, 0}, {860, 1100}}, palette::kPaper);
  AddLabel(card, "GiftPanelTitle", {{0.5f, 1.0f}, {0, -100}, {800, 120}}, "YOUR GIFT!", 84);
  auto& gift = backdrop.AddComponent<game::GiftPanel>();
  // The closed box is centred at (0, 60), as are the gift displays, so the gift appears where the
  // box was.
  Object& closed = AddElement(card, "GiftClosedBox", {{0.5f, 0.5f}, {0, 60}, {300, 300}});
  AddGiftBox(closed, "GiftBox", {{0.5f, 0.5f}, {0, -20}, {260, 220}});
  closed.AddComponent<game::AutoScale>().scaleTo = engine::Vec3(1.08f);
  const std::vector<CarDesign>& cars = CarDesigns();
  const game::MLine line;
  for (std::size_t i = 0; i < std::size(game::kGiftOutcomes); ++i) {
    const game::GiftOutcome& outcome = game::kGiftOutcomes[i];
    // A negative index turns into a huge number here, which the size checks on the cars then
    // reject.
    const std::size_t item = static_cast<std::size_t>(outcome.index);
    const std::string name = "GiftReward" + std::to_string(i);
    Object* display = nullptr;
    // Each kind must set display, because it is dereferenced after the switch; a new kind needs
    // its own case.
    switch (outcome.kind) {
      case game::GiftOutcome::Kind::Car:
        // An index beyond the list of designs still gets a display, with a general caption and no
        // picture, so that the list of rewards keeps its full length.
        display = &AddGiftDisplay(card, name, item < cars.size() ? cars[item].title : "New car");
        if (item < cars.size()) AddCarPicture(*display, cars[item]);
        break;
      case game::GiftOutcome::Kind::Page:
        display = &AddGiftDisplay(card, name, "Page " + std::to_string(item + 1));
        AddPagePicture(*display, outcome.index);
        break;
      case game::GiftOutcome::Kind::Line:
        display = &AddGiftDisplay(card, name, "Line colour " + std::to_string(item + 1));
        // The index wraps round the line's colours, so the list of colours must not be empty.
        AddLinePicture(*display, line.colors[item % line.colors.size()]);
        break;
    }
    // One display for each entry of kGiftOutcomes, in the same order, so an outcome's position in
    // the table also finds its display.
    gift.rewards.emplace_back(*display);
  }
  // Both buttons capture this handle and not a reference, since they sit on another object than
  // the component they call.
  const engine::Handle<game::LevelCompletePanel> panel(rewards);
  engine::Button& claim = AddButton(card, "GiftClaimButton", {{0.5f, 0.0f}, {0, 280}, {560, 160}}, "CLAIM",
                                    [panel] { if (auto* live = panel.get()) live->Claim(); }, palette::kGo);
  AddAdBadge(claim.gameObject(), "GiftClaimAdBadge");
  engine::Button& skip = AddButton(card, "GiftSkipButton", {{0.5f, 0.0f}, {0, 110}, {320, 110}}, "SKIP",
                                   [panel] { if (auto* live = panel.get()) live->Skip(); });
  gift.claim = claim.gameObject();
  gift.skip = skip.gameObject();
  // The card's animator opens the gift: GiveGiftReward fires its "Open" and the box steps aside.
  backdrop.AddComponent<engine::Animator>();
  backdrop.AddComponent<game::GiftOpening>().closedGift = closed;
  // This member takes the component, while GiftPanel, which differs only in its first letter,
  // takes the backdrop object returned below.
  rewards.giftPanel = gift;
  return backdrop;
}

}  // namespace

// The order of calls matters: the component must exist before the bar and the card fill it in, and
// the coins before the multiplier that receives them. The flying coins go on the panel, the bars
// on its card, and the gift card on the panels' shared parent, so it is not bound to the complete
// panel's own layout.
void AddLevelRewards(Object& panel, Object& card, Object& panels, engine::RectTransform& counter) {
  auto& rewards = panel.AddComponent<game::LevelCompletePanel>();
  Object& coins = AddEarnedCoins(panel, card, counter);
  rewards.CoinsAnim = coins;
  AddGiftBar(card, rewards);
  AddMultiplier(card, coins);
  rewards.GiftPanel = AddGiftCard(panels, rewards);
}

}  // namespace game::content
