/*
 * Builds the treasure room on its own canvas and wires it to TreasureRewards, the component on the
 * backdrop that the chests and buttons report to. AddTreasureRoom creates that component first,
 * because the head, the chests and the buttons each store handles in it as they are made. The
 * pictures are painted in code once and shared from function statics. The panel is switched off
 * after everything is in place, and the manager gets the handle to the room.
 */
#include "content/scenes/treasure_room.h"

#include <array>
#include <string>

#include "content/scenes/pictures.h"
#include "content/scenes/ui_parts.h"
#include "engine/anim/animator.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/elements/element_prefabs.h"
#include "game/menu/panel_pop_in.h"
#include "game/rewards/treasure_button.h"
#include "game/rewards/treasure_chest_opening.h"
#include "game/rewards/treasure_rewards.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

constexpr int kTreasureSortingOrder = 195;  ///< over the daily reward, under the settings and the toast
constexpr Vec2 kCardSize{980, 1640};
constexpr float kCardLift = 150.0f;  ///< the card sits this far above the middle, clear of the toast
constexpr Vec2 kChestPixels{240, 200};
// Chests of 240 by 200 at this spacing leave gaps of 60 across and 45 down.
constexpr Vec2 kChestSpacing{300, 245};  ///< between the centres of neighbouring chests
// Neighbouring glow areas stay apart by 8 units across (300 - 292) and 1 down (245 - 244), so
// enlarging either size makes them overlap.
constexpr Vec2 kGlowPixels{292, 244};    ///< inside its cell, clear of the neighbours and the buttons
// With the vertical spacing of 245 the three rows are centred at 110, -135 and -380.
constexpr float kGridTop = 110.0f;       ///< the first row's centre above the card's centre
constexpr Vec2 kKeyPixels{150, 100};
// Keys 150 wide leave 20 between them, and the outer ones end 245 from the middle, inside the
// row's half width of 290.
constexpr float kKeySpacing = 170.0f;
const Color kWood = Color::FromRgba8(0xC07A3EFF);
const Color kLidWood = Color::FromRgba8(0xD8924EFF);
const Color kInside = Color::FromRgba8(0x5A3418FF);
const Color kGlowOuter = Color::FromRgba8(0xFFF4C8FF);
const Color kGlowInner = Color::FromRgba8(0xFFE27AFF);
const Color kLockedChest{0.72f, 0.72f, 0.76f, 1.0f};  ///< a chest the spent keys cannot open

// The outline goes on after the fill, which would otherwise cover the inner half of the stroke.
void FillOutlined(Painter& p, const Rect& part, float radius, Color fill) {
  p.FillRoundedRect(part, radius, fill);
  p.StrokeRoundedRect(part, radius, 6.0f, palette::kInk);
}

/// The chest's box with its gold straps: the part that stays put when the lid opens.
void PaintChestBox(Painter& p) {
  // Both chest pictures use these same coordinates, so the box does not shift when one picture
  // replaces the other.
  FillOutlined(p, {20, 96, 200, 92}, 14, kWood);
  for (float x : {48.0f, 170.0f}) FillOutlined(p, {x, 96, 22, 92}, 4, game::kGold);
}

std::shared_ptr<const engine::Texture> ClosedChestPicture() {
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture(kChestPixels, [](Painter& p) {
    PaintChestBox(p);
    // The lid reaches down to y 106 while the box starts at 96. Painted second, it hides the box's
    // top edge.
    FillOutlined(p, {14, 34, 212, 72}, 32, kLidWood);
    for (float x : {48.0f, 170.0f}) FillOutlined(p, {x, 36, 22, 68}, 4, game::kGold);
    // Spans y 78 to 130, across the lid's lower edge at 106, so it has to come after both the box
    // and the lid.
    FillOutlined(p, {96, 78, 48, 52}, 10, game::kGold);  // the lock plate
    p.FillCircle({120, 98}, 8, palette::kInk);
    p.FillRoundedRect({116, 100, 8, 18}, 3, palette::kInk);
  });
  return picture;
}

std::shared_ptr<const engine::Texture> OpenChestPicture() {
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture(kChestPixels, [](Painter& p) {
    // The lid thrown back behind the box, its inside showing.
    const std::array<Vec2, 4> lid{{{22, 84}, {218, 84}, {200, 14}, {40, 14}}};
    p.FillPolygon(lid, kInside);
    p.StrokePolyline(lid, 6, palette::kInk, true);
    p.FillRoundedRect({44, 22, 152, 10}, 5, kLidWood);
    // Covers the lid's lower edge at y 84, which joins the lid to the box.
    FillOutlined(p, {24, 76, 192, 28}, 10, kInside);
    for (float x : {70.0f, 112.0f, 152.0f}) p.FillCircle({x, 84}, 16, game::kGold);  // treasure inside
    // The box comes last so that its front, from y 96 down, covers the bottom of the coins, which
    // reach y 100.
    PaintChestBox(p);
  });
  return picture;
}

/// A warm light that shows behind an open chest.
std::shared_ptr<const engine::Texture> GlowPicture() {
  constexpr Vec2 kPixels{300, 300};
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture(kPixels, [](Painter& p) {
    p.FillCircle({150, 150}, 150, kGlowOuter);
    // Covers the middle of the outer disc and leaves a paler ring 40 pixels wide.
    p.FillCircle({150, 150}, 110, kGlowInner);
  });
  return picture;
}

/// A little heap of coins: what a coin chest gave.
std::shared_ptr<const engine::Texture> CoinHeapPicture() {
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture({200, 160}, [](Painter& p) {
    constexpr std::array<Vec2, 5> kCoins{{{60, 110}, {140, 110}, {100, 112}, {78, 68}, {122, 68}}};
    // Each coin is finished, rims included, before the next, so later ones overlap earlier ones:
    // the lower three first, then the two on top.
    for (const Vec2& at : kCoins) {
      p.FillCircle(at, 40, game::kGold);
      p.StrokeCircle(at, 40, 7, game::kDarkGold);
      p.StrokeCircle(at, 22, 5, game::kDarkGold);
    }
  });
  return picture;
}

/// The title, the key row and the preview of the prize.
void AddRoomHead(Object& card, game::TreasureRewards& room) {
  AddLabel(card, "TreasureTitle", {{0.5f, 1.0f}, {0, -95}, {900, 120}}, "TREASURE ROOM", 84);
  Object& keyRow = AddPanel(card, "TreasureKeyRow", {{0.5f, 1.0f}, {0, -215}, {580, 130}}, palette::kShadowPanel);
  // Asked for at 300 by 200, twice the size of its place on the card.
  static const std::shared_ptr<const engine::Texture> key =
      Picture(game::KeyShape(), game::kGold, game::kDarkGold, kKeyPixels * 2.0f);
  static const std::shared_ptr<const engine::Texture> keyShadow =
      Picture(game::KeyShape(), palette::kInk.WithAlpha(0.55f), palette::kPaper.WithAlpha(0.6f), kKeyPixels * 2.0f);
  room.key = key;
  // Must be set before the loop below, which gives each icon this picture to start with.
  room.keyShadow = keyShadow;
  for (int i = 0; i < 3; ++i) {
    // Offsets are -170, 0 and 170. The object names count from 1, unlike the chests, which count
    // from 0.
    Object& icon = AddPicture(keyRow, "TreasureKey" + std::to_string(i + 1),
                              {{0.5f, 0.5f}, {kKeySpacing * static_cast<float>(i - 1), 0}, kKeyPixels}, room.keyShadow);
    // Stored from left to right, so an index into room.keys is also a position in the row.
    room.keys.emplace_back(*icon.GetComponent<engine::UiImage>());
  }
  AddLabel(card, "TreasurePrizeCaption", {{0.5f, 1.0f}, {0, -325}, {900, 70}}, "ONE CHEST HIDES THIS PRIZE", 46);
  Object& frame = AddPanel(card, "TreasurePrizeFrame", {{0.5f, 1.0f}, {0, -465}, {360, 220}}, palette::kFrame);
  // Starts without a picture; the room reaches the image through rewardItemImage.
  Object& prize = AddPicture(frame, "TreasurePrizeImage", {{0.5f, 0.5f}, {0, 0}, {320, 190}}, nullptr);
  room.rewardItemImage = *prize.GetComponent<engine::UiImage>();
}

/// Chest `index` of the grid, with its glow, its reward picture and its coin text.
void AddChest(Object& card, game::TreasureRewards& room, int index) {
  const std::string name = "TreasureChest" + std::to_string(index);
  // Column is index % 3 and row is index / 3. Index 5 gives column 2 and row 1, so x = 300 * (2 -
  // 1) = 300 and y = 110 - 245 = -135.
  const Vec2 at{kChestSpacing.x * static_cast<float>(index % 3 - 1), kGridTop - kChestSpacing.y * static_cast<float>(index / 3)};
  Object& slot = AddElement(card, name + "Slot", {{0.5f, 0.5f}, at, kChestPixels});
  // A child of the slot and not of the chest, and made before it, so it lies behind the chest and
  // does not follow the chest's own movement.
  Object& glow = AddPicture(slot, name + "Glow", {{0.5f, 0.5f}, {0, 0}, kGlowPixels}, GlowPicture());
  glow.SetActive(false);

  Object& chest = AddPicture(slot, name, {{0.5f, 0.5f}, {0, 0}, kChestPixels}, ClosedChestPicture());
  // AddPicture turns this off for plain pictures; a chest needs it on to receive presses.
  chest.GetComponent<engine::UiImage>()->raycastTarget = true;
  auto& button = chest.AddComponent<engine::Button>();
  button.disabledColor = kLockedChest;
  auto& animator = chest.AddComponent<engine::Animator>();
  auto& opening = chest.AddComponent<game::TreasureChestOpening>();
  opening.openPicture = OpenChestPicture();
  opening.glow = glow;

  auto& treasure = chest.AddComponent<game::TreasureButton>();
  treasure.treasureControl = room;
  treasure.index = index;
  treasure.treasureBoxAnimator = animator;
  Object& reward = AddPicture(chest, name + "Reward", {{0.5f, 0.5f}, {0, 60}, {170, 130}}, nullptr);
  // The pop-in sits on the reward itself, separate from the animator that moves the chest.
  reward.AddComponent<game::PanelPopIn>();
  reward.SetActive(false);
  treasure.rewardImage = *reward.GetComponent<engine::UiImage>();
  engine::Text& coins = AddLabel(chest, name + "Coins", {{0.5f, 0.5f}, {0, -50}, {220, 80}}, "", 60);
  coins.gameObject().SetActive(false);
  treasure.coinText = coins;
  button.AddListener(Call(treasure, &game::TreasureButton::TreasureButtonPressed));
  // Appended in call order, so chestButtons[i] matches the button whose treasure.index is i only
  // while the chests are added from 0 upwards.
  room.chestButtons.emplace_back(button);
}

void AddRoomButtons(Object& card, game::TreasureRewards& room) {
  engine::Button& getKeys = AddButton(card, "TreasureGetKeysButton", {{0.5f, 0.0f}, {0, 250}, {620, 150}}, "GET 3 KEYS",
                                      Call(room, &game::TreasureRewards::GetKeysPressed), palette::kGo);
  BindKeys(getKeys, true);
  AddAdBadge(getKeys.gameObject(), "TreasureGetKeysAdBadge");
  // Hides the caption and the ad badge too, as both are children of the button.
  getKeys.gameObject().SetActive(false);
  room.getKeysButton = getKeys;
  // BindKeys returns the button it was given, so the new button can be bound and stored in one
  // expression.
  room.noThanksButton = BindKeys(AddButton(card, "TreasureNoThanksButton", {{0.5f, 0.0f}, {0, 95}, {380, 110}},
                                           "NO THANKS", Call(room, &game::TreasureRewards::NoThanksPressed)),
                                 false, {keys::kBack});
}

}  // namespace

void AddTreasureRoom(engine::Scene& scene, game::Game_scneManager& manager) {
  Object& canvas = AddCanvas(scene, "TreasureCanvas", kTreasureSortingOrder);
  Object& panel = AddBackdrop(canvas, "TreasureRoom", palette::kDim);
  auto& room = panel.AddComponent<game::TreasureRewards>();
  room.treasureRoom = panel;
  room.coinRewardSprite = CoinHeapPicture();
  Object& card = AddPoppingCard(panel, "TreasureCard", kCardSize);
  // The parent is the holder that AddPoppingCard puts around the card and its shadow. Moving the
  // card alone would leave the shadow behind.
  card.parent()->GetComponent<engine::RectTransform>()->SetAnchoredY(kCardLift);
  AddRoomHead(card, room);
  for (int index = 0; index < game::TreasureRewards::kChests; ++index) AddChest(card, room, index);
  AddRoomButtons(card, room);
  panel.SetActive(false);
  manager.treasureControl = room;
}

}  // namespace game::content
