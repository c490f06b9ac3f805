/*
 * Builds the daily reward's interface and wires it to one RegularRewards component. AddDailyReward
 * makes the dimmed panel and that component, lets AddPanelCard fill the card, hides the panel,
 * then adds the gift button and timer to the game screen's canvas. Control runs through the
 * buttons, which call RegularRewards methods; the component reaches the widgets through the fields
 * assigned here, so a new widget it should drive needs its field set as well.
 */
#include "content/scenes/daily_reward_panel.h"

#include <array>
#include <cmath>
#include <string>

#include "content/scenes/item_pictures.h"
#include "content/scenes/pictures.h"
#include "content/scenes/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/presentation/auto_scale.h"
#include "game/rewards/gift_opening.h"
#include "game/rewards/regular_rewards.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

constexpr int kDailyRewardSortingOrder = 190;  // over the flow's panels, under the settings
const Color kGold = Color::FromRgba8(0xFFD23FFF);
const Color kDarkGold = Color::FromRgba8(0xC99400FF);
const Color kRayGold = Color::FromRgba8(0xFFEDA8FF);
const Color kGiftRed = Color::FromRgba8(0xF25F5CFF);

/// A wrapped box with its bow, filling `pixels`.
std::shared_ptr<const engine::Texture> GiftPicture(Vec2 pixels) {
  // Measures are fractions of the picture's size, so the same drawing serves the 360 pixel gift on
  // the card and the 150 pixel button icon.
  return PaintPicture(pixels, [pixels](Painter& p) {
    const float w = pixels.x, h = pixels.y, edge = w * 0.03f;
    const Rect box{w * 0.12f, h * 0.38f, w * 0.76f, h * 0.56f};
    const Rect lid{w * 0.06f, h * 0.24f, w * 0.88f, h * 0.18f};
    // The lid is drawn after the box and overlaps it: the box starts at 0.38 of the height and the
    // lid ends at 0.42, which hides the box's top edge.
    for (const Rect& part : {box, lid}) {
      p.FillRoundedRect(part, w * 0.05f, kGiftRed);
      p.StrokeRoundedRect(part, w * 0.05f, edge, palette::kInk);
    }
    // Runs from the lid's top at 0.24 of the height to the box's bottom at 0.94, and is painted
    // last so that it crosses both.
    const Rect ribbon{w * 0.44f, h * 0.24f, w * 0.12f, h * 0.70f};
    p.FillRoundedRect(ribbon, 0.0f, kGold);
    // The bow's loops are centred at 0.37 and 0.63 of the width. With a radius of 0.11 their fills
    // stop at 0.48 and 0.52, leaving a small gap between them.
    for (float side : {-1.0f, 1.0f}) {
      p.FillCircle({w * 0.5f + side * w * 0.13f, h * 0.15f}, w * 0.11f, kGold);
      p.StrokeCircle({w * 0.5f + side * w * 0.13f, h * 0.15f}, w * 0.11f, edge, palette::kInk);
    }
  });
}

// The static picture is painted on the first call and shared by later ones.
std::shared_ptr<const engine::Texture> CoinPicture() {
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture({220, 220}, [](Painter& p) {
    p.FillCircle({110, 110}, 100, kGold);
    p.StrokeCircle({110, 110}, 100, 14, kDarkGold);
    p.StrokeCircle({110, 110}, 62, 8, kDarkGold);
  });
  return picture;
}

/// Light rays fanning out behind the won item, gently pulsing.
Object& AddRays(Object& parent) {
  constexpr float kPixels = 640.0f;
  Object& rays = AddPicture(parent, "DailyRewardRays", {{0.5f, 0.5f}, {0, 150}, {kPixels, kPixels}},
                            PaintPicture({kPixels, kPixels}, [](Painter& p) {
                              const Vec2 centre{kPixels * 0.5f, kPixels * 0.5f};
                              constexpr int kRays = 12;
                              for (int i = 0; i < kRays; ++i) {
                                // The circle is split into 12 steps of 30 degrees and a ray fills
                                // the first half of its step: ray 1 spans 30 to 45 degrees, and
                                // the gap after it runs to 60.
                                const float from = 2.0f * engine::kPi * static_cast<float>(i) / kRays;
                                const float to = from + engine::kPi / kRays;
                                const float r = kPixels * 0.5f;
                                const std::array<Vec2, 3> ray{
                                    {centre, centre + Vec2(std::cos(from), std::sin(from)) * r,
                                     centre + Vec2(std::cos(to), std::sin(to)) * r}};
                                p.FillPolygon(ray, kRayGold);
                              }
                            }));
  // At full swell the 640 unit picture is about 691 units wide, still inside the 900 unit card.
  // The time is left at AutoScale's default.
  rays.AddComponent<game::AutoScale>().scaleTo = engine::Vec3(1.08f);
  return rays;
}

/// The panel's card: title, gift, rays, the won picture and coins, the time left and the buttons.
void AddPanelCard(Object& panel, game::RegularRewards& rewards) {
  Object& card = AddPoppingCard(panel, "DailyRewardCard", {900, 1320});
  AddLabel(card, "DailyRewardTitle", {{0.5f, 1.0f}, {0, -110}, {820, 130}}, "DAILY REWARD", 84);
  // Added before the gift and the won picture, which lie over nearly the same spot, so the rays
  // come first among these siblings.
  rewards.raysObject = AddRays(card);
  Object& gift = AddPicture(card, "DailyGift", {{0.5f, 0.5f}, {0, 120}, {360, 360}}, GiftPicture({360, 360}));
  gift.AddComponent<engine::Animator>();
  gift.AddComponent<game::GiftOpening>().closedGift = gift;
  rewards.giftObject = gift;
  // Starts hidden and without a texture, since the reward is not known while the card is being
  // built.
  Object& won = AddPicture(card, "DailyRewardImage", {{0.5f, 0.5f}, {0, 150}, {420, 290}}, nullptr);
  won.SetActive(false);
  rewards.rewardImage = *won.GetComponent<engine::UiImage>();
  rewards.coinRewardText = AddLabel(card, "DailyCoinRewardText", {{0.5f, 0.5f}, {0, -80}, {500, 110}}, "", 90);
  rewards.remainingTime = AddLabel(card, "DailyRemainingTime", {{0.5f, 0.5f}, {0, -190}, {700, 90}}, "", 64);

  // GET NOW, GET REWARD and x2 COINS have the same place and size, so showing two of them together
  // would stack one on the other.
  const engine::Button& getNow = AddButton(card, "DailyGetNowButton", {{0.5f, 0.0f}, {0, 330}, {600, 160}}, "GET NOW",
                                           Call(rewards, &game::RegularRewards::GetNowButtonPressed), palette::kGo);
  AddAdBadge(getNow.gameObject(), "DailyGetNowAdTag");
  const engine::Button& getReward = AddButton(card, "DailyGetRewardButton", {{0.5f, 0.0f}, {0, 330}, {600, 160}},
                                              "GET REWARD", Call(rewards, &game::RegularRewards::GetRewardButtonPressed),
                                              palette::kGo);
  const engine::Button& x2 = AddButton(card, "DailyX2Button", {{0.5f, 0.0f}, {0, 330}, {600, 160}}, "x2 COINS",
                                       Call(rewards, &game::RegularRewards::X2RewardButtonPressed), palette::kGo);
  AddAdBadge(x2.gameObject(), "DailyX2AdTag");
  x2.gameObject().SetActive(false);
  const engine::Button& noThanks = AddButton(card, "DailyNoThanksButton", {{0.5f, 0.0f}, {0, 140}, {380, 120}},
                                             "NO THANKS", Call(rewards, &game::RegularRewards::NoThanksPressed));
  rewards.getNowButton = getNow.gameObject();
  rewards.getRewardButton = getReward.gameObject();
  rewards.X2rewardButton = x2.gameObject();
  rewards.noThanksButton = noThanks.gameObject();
}

}  // namespace

void AddDailyReward(engine::Scene& scene, Object& canvas) {
  Object& panels = AddCanvas(scene, "DailyRewardCanvas", kDailyRewardSortingOrder);
  Object& panel = AddBackdrop(panels, "DailyRewardPanel", palette::kDim);
  // The component sits on an object of its own, outside the panel, so hiding the panel does not
  // deactivate it.
  auto& rewards = scene.CreateObject("RegularRewards").AddComponent<game::RegularRewards>();
  rewards.rewardsPanel = panel;
  rewards.coinRewardSprite = CoinPicture();
  rewards.itemsData = UnlockCatalogue();
  AddPanelCard(panel, rewards);
  // Hidden only after the card is complete; the gift button below is wired to OpenRewardPanel.
  panel.SetActive(false);

  // Under the coin counter, clear of the level's top bar.
  AddIconButton(canvas, "DailyRewardButton", {{0.0f, 1.0f}, {110, -430}, {150, 150}}, GiftPicture({150, 150}),
                Call(rewards, &game::RegularRewards::OpenRewardPanel));
  // Wide enough for a wait with a day count on one line ("1.05:00:00" once the clock is set back).
  Object& timer = AddPanel(canvas, "DailyRewardTimerTab", {{0.0f, 1.0f}, {145, -540}, {260, 64}}, palette::kInk);
  // Half the tab's height of 64, which turns its short ends into half circles.
  timer.GetComponent<engine::UiImage>()->cornerRadius = 32.0f;
  rewards.gameRewardTimer = AddLabel(timer, "DailyRewardTimer", {{0.5f, 0.5f}, {0, 0}, {250, 60}}, "", 40, palette::kPaper);
}

}  // namespace game::content
