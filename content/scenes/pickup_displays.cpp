#include "content/scenes/pickup_displays.h"

#include <memory>
#include <string>

#include "content/scenes/pictures.h"
#include "content/scenes/ui_parts.h"
#include "content/scenes/ui_world_point.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/elements/element_prefabs.h"
#include "game/elements/key_holder.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;

const UiPlace kCoinCounterPlace{{0.0f, 1.0f}, {160, -270}, {260, 110}};
constexpr Vec2 kCoinIconAt{55, 0};  ///< from the counter's left edge, at mid-height

// The key display: a panel pinned to the right edge by its own right edge.
constexpr float kKeyPanelTop = -420.0f;  ///< its centre below the top of the screen
constexpr Vec2 kKeyPanelSize{430, 150};
constexpr Vec2 kKeySlotSize{120, 80};
constexpr float kKeySlotSpacing = 135.0f;
constexpr float kKeyPanelShownX = -30.0f;                      ///< right edge just inside the screen
constexpr float kKeyPanelHiddenX = kKeyPanelSize.x + 40.0f;    ///< wholly beyond the right edge

struct CoinCounter {
  Object& counter;
  Object& icon;  ///< the gold coin
  engine::Text& text;
};

/// A dark counter with a gold coin icon and the number beside it.
CoinCounter AddCoinCounter(Object& parent, const std::string& name, const std::string& textName) {
  Object& counter = AddPanel(parent, name, kCoinCounterPlace, palette::kInk);
  Object& icon = AddSpinningCoin(counter, name + "Icon", {{0.0f, 0.5f}, kCoinIconAt, {70, 70}});
  // Right of the coin, and made smaller rather than wrapped once the coins run to five digits and more.
  engine::Text& text = AddLabel(counter, textName, {{0.5f, 0.5f}, {45, 0}, {150, 100}}, "0", 64, palette::kPaper);
  text.shrinkToFit = true;
  return {counter, icon, text};
}

void AddKeyDisplay(Object& canvas, game::Game_scneManager& manager) {
  Object& display = AddElement(canvas, "KeyDisplay", {});
  display.GetComponent<engine::RectTransform>()->StretchToParent();
  auto& holder = display.AddComponent<game::KeyHolder>();
  holder.key = Picture(game::KeyShape(), game::kGold, game::kDarkGold, {3 * kKeySlotSize.x, 3 * kKeySlotSize.y});
  holder.keyShadow = Picture(game::KeyShape(), palette::kInk.WithAlpha(0.55f), palette::kPaper.WithAlpha(0.6f),
                             {3 * kKeySlotSize.x, 3 * kKeySlotSize.y});
  holder.endXPos = kKeyPanelShownX;
  holder.startXPos = kKeyPanelHiddenX;

  // The first child is where a picked-up key lands: the first slot of the panel once shown.
  const float firstSlotX = kKeyPanelShownX - kKeyPanelSize.x * 0.5f - kKeySlotSpacing;
  AddElement(display, "KeyLanding", {{1.0f, 1.0f}, {firstSlotX, kKeyPanelTop}, kKeySlotSize})
      .AddComponent<UiWorldPoint>();

  Object& panel = AddPanel(display, "KeyPanel", {{1.0f, 1.0f}, {kKeyPanelHiddenX, kKeyPanelTop}, kKeyPanelSize},
                           palette::kShadowPanel);
  auto& slide = *panel.GetComponent<engine::RectTransform>();
  slide.pivot = {1.0f, 0.5f};
  holder.keyHolder = slide;
  engine::Handle<engine::UiImage>* slots[] = {&holder.key1, &holder.key2, &holder.key3};
  for (int i = 0; i < 3; ++i) {
    const float x = kKeySlotSpacing * static_cast<float>(i - 1);
    auto& slot = AddElement(panel, "Key" + std::to_string(i + 1), {{0.5f, 0.5f}, {x, 0}, kKeySlotSize})
                     .AddComponent<engine::UiImage>();
    slot.preserveAspect = true;
    slot.raycastTarget = false;
    *slots[i] = slot;
  }
  manager.keyHolder = holder;
}

}  // namespace

void AddPickupDisplays(Object& canvas, game::Game_scneManager& manager) {
  const CoinCounter inLevel = AddCoinCounter(canvas, "TempCoinDisplay", "TempCoinText");
  inLevel.icon.AddComponent<UiWorldPoint>();
  manager.tempCoinDisplay = inLevel.counter;
  manager.tempCoinText = inLevel.text;
  manager.coinPoint = inLevel.icon.GetComponent<engine::RectTransform>();
  AddKeyDisplay(canvas, manager);
}

void AddSavedCoinDisplay(Object& completePanel, game::Game_scneManager& manager) {
  const CoinCounter saved = AddCoinCounter(completePanel, "CoinDisplay", "CoinText");
  manager.coinDisplay = saved.counter;
  manager.coinText = saved.text;
}

}  // namespace game::content
