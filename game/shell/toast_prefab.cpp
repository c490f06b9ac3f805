/*
 * Builds the toast's object tree in code: a root with canvas and group, a panel that fades, and a
 * label inside it. The Toast component on the root is then wired to the label and panel, and
 * ToastFade to the root's group. ToastPrefab wraps the builder so that scenes can instantiate it.
 */
#include "game/shell/toast_prefab.h"

#include "engine/base/math.h"
#include "engine/object/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shell/toast.h"
#include "game/shell/toast_fade.h"

namespace game {
namespace {

// Canvas units on the 1080x1920 reference, matched on width.
constexpr engine::Vec2 kPanelSize{920.0f, 150.0f};
constexpr float kPanelAboveBottom = 330.0f;  ///< clear of the banner at the bottom edge
constexpr float kTextMargin = 36.0f;

void BuildToast(engine::Object& root) {
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kToastSortingOrder;
  canvas.referenceResolution = {1080.0f, 1920.0f};
  // 0 scales by width alone, so the 920-unit panel leaves 80 units free on each side of the 1080
  // whatever the screen's height.
  canvas.matchWidthOrHeight = 0.0f;
  root.AddComponent<engine::RectTransform>();
  auto& group = root.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  group.interactable = false;
  group.blocksRaycasts = false;  // a message never stops a tap on what lies beneath

  engine::Object& panel = root.CreateChild("ToastPanel");
  auto& panelRect = panel.AddComponent<engine::RectTransform>();
  panelRect.anchorMin = panelRect.anchorMax = {0.5f, 0.0f};
  panelRect.anchoredPosition = {0.0f, kPanelAboveBottom};
  panelRect.sizeDelta = kPanelSize;
  auto& background = panel.AddComponent<engine::UiImage>();
  background.color = engine::Color::FromRgba8(0x23252FEB);
  // Half of the 150-unit height, 75, rounds the short ends into half circles.
  background.cornerRadius = kPanelSize.y * 0.5f;
  background.raycastTarget = false;
  // This is the group that ToastFade::Awake would find by searching upwards if none were set.
  panel.AddComponent<ToastFade>().group = group;

  engine::Object& label = panel.CreateChild("ToastText");
  auto& labelRect = label.AddComponent<engine::RectTransform>();
  labelRect.StretchToParent();
  // On a stretched rectangle this is the difference from the parent's size: 920 - 72 = 848 wide
  // and 150 - 36 = 114 high.
  labelRect.sizeDelta = {-2.0f * kTextMargin, -kTextMargin};
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 50.0f;
  text.bold = true;
  text.color = engine::Color::FromRgba8(0xFFFFFFFF);
  text.raycastTarget = false;
  panel.SetActive(false);

  // Added after the canvas group, because Toast::Awake looks for one on this same object.
  auto& toast = root.AddComponent<Toast>();
  toast.toastText = text;
  toast.toastPanel = panel;
}

}  // namespace

engine::Prefab ToastPrefab() { return engine::Prefab("Toast", BuildToast); }

}  // namespace game
