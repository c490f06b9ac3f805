/*
 * Insets an element from the bottom by the banner's height, and does so again only when that
 * height or the layout revision has changed.
 */
#include "game/ads/ad_banner_space.h"

#include <bit>

#include "engine/object/object.h"
#include "engine/sdk/ad_screen.h"
#include "engine/ui/layout_value.h"
#include "engine/ui/rect_transform.h"

namespace game {

void AdBannerSpace::Fit() {
  const auto* screen = services().Find<engine::AdScreen>();
  const float banner = screen ? screen->bottomBannerHeight() : 0.0f;
  // The banner is compared bit for bit, as the settings it goes into are.
  const bool sameBanner = std::bit_cast<std::uint32_t>(fittedBanner_) == std::bit_cast<std::uint32_t>(banner);
  if (fitted_ && sameBanner && fittedLayout_ == engine::UiLayoutRevision()) return;
  auto* rect = GetComponent<engine::RectTransform>();
  fitted_ = rect != nullptr;
  if (!rect) return;
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->pivot = {0.5f, 0.5f};
  // With a parent 1000 high and a banner of 100, the element is 900 high and its centre sits 50
  // higher: the top edge stays and the bottom rises by 100.
  rect->sizeDelta = {0.0f, -banner};
  rect->anchoredPosition = {0.0f, banner / 2.0f};
  // Read after the writes above, so that this fitting's own changes do not set off another.
  fittedLayout_ = engine::UiLayoutRevision();
  fittedBanner_ = banner;
}

}  // namespace game
