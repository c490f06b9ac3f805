#include "engine/sdk/ad_overlay.h"

#include "engine/object/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

constexpr float kBannerHeight = 160.0f;  ///< canvas units at the 1080x1920 reference

void DestroyIfThere(Handle<Object>& root) {
  if (Object* object = root.get()) Destroy(*object);
  root.reset();
}

Text& AddLabel(Object& parent, const char* name, std::string words, float fontSize, Color color) {
  Object& label = parent.CreateChild(name);
  label.AddComponent<RectTransform>().StretchToParent();
  Text& text = label.AddComponent<Text>();
  text.text = std::move(words);
  text.fontSize = fontSize;
  text.color = color;
  return text;
}

}  // namespace

AdOverlay::~AdOverlay() {
  DestroyIfThere(fullScreen_);
  DestroyIfThere(banner_);
}

Object& AdOverlay::MakeCanvas(const char* name, int sortingOrder) {
  Object& root = scenes_.persistentScene().CreateObject(name);
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return root;
}

void AdOverlay::ShowFullScreen(const std::string& net, const std::string& unit, std::function<void()> close) {
  DestroyIfThere(fullScreen_);
  Object& root = MakeCanvas("AdOverlay", kSortingOrder + 1);
  fullScreen_ = root;

  Object& panel = root.CreateChild("AdPanel");
  panel.AddComponent<RectTransform>().StretchToParent();
  panel.AddComponent<UiImage>().color = Color{0.08f, 0.09f, 0.12f, 1.0f};  // the panel also swallows taps
  AddLabel(panel, "AdTitle", "Advertisement\n" + net + " · " + unit, 64.0f, Color{1.0f, 1.0f, 1.0f, 1.0f});

  Object& closeButton = panel.CreateChild("AdCloseButton");
  auto& rect = closeButton.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = Vec2{1.0f, 1.0f};
  rect.anchoredPosition = Vec2{-40.0f, -40.0f};
  rect.sizeDelta = Vec2{120.0f, 120.0f};
  auto& face = closeButton.AddComponent<UiImage>();
  face.color = Color{0.95f, 0.95f, 0.95f, 1.0f};
  face.cornerRadius = 60.0f;
  closeButton.AddComponent<Button>().AddListener(std::move(close));
  AddLabel(closeButton, "AdCloseLabel", "X", 64.0f, Color{0.1f, 0.1f, 0.1f, 1.0f});
}

void AdOverlay::HideFullScreen() { DestroyIfThere(fullScreen_); }

void AdOverlay::ShowBanner(const std::string& net, const std::string& /*unit*/, BannerPosition position) {
  DestroyIfThere(banner_);
  Object& root = MakeCanvas("AdBannerCanvas", kSortingOrder);
  banner_ = root;
  const bool top = position == BannerPosition::Top || position == BannerPosition::TopLeft ||
                   position == BannerPosition::TopRight;
  Object& strip = root.CreateChild("AdBanner");
  auto& rect = strip.AddComponent<RectTransform>();
  rect.anchorMin = Vec2{0.0f, top ? 1.0f : 0.0f};
  rect.anchorMax = Vec2{1.0f, top ? 1.0f : 0.0f};
  rect.pivot = Vec2{0.5f, top ? 1.0f : 0.0f};
  rect.sizeDelta = Vec2{0.0f, kBannerHeight};
  strip.AddComponent<UiImage>().color = Color{0.96f, 0.93f, 0.80f, 1.0f};
  AddLabel(strip, "AdBannerLabel", "Ad · " + net, 48.0f, Color{0.2f, 0.2f, 0.2f, 1.0f});
}

void AdOverlay::HideBanner(const std::string& /*net*/, const std::string& /*unit*/) { DestroyIfThere(banner_); }

}  // namespace engine
