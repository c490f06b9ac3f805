#include "game/ads/ad_banner_space.h"

#include "engine/object/object.h"
#include "engine/sdk/ad_screen.h"
#include "engine/ui/rect_transform.h"

namespace game {

void AdBannerSpace::Fit() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  const auto* screen = services().Find<engine::AdScreen>();
  const float banner = screen ? screen->bottomBannerHeight() : 0.0f;
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {0.0f, -banner};
  rect->anchoredPosition = {0.0f, banner / 2.0f};
}

}  // namespace game
