/*
 * Follows the screen rect of an area that makes room for the primary network's banner while the
 * banner is shown, hidden, and the area's own settings are overwritten. The fitting happens as
 * frames run, so the world settles between each change and its check.
 */
#include "game/ads/ad_banner_space.h"

#include <gtest/gtest.h>

#include "engine/sdk/ad_network.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/ads/ads_world.h"

namespace game {
namespace {

TEST(AdBannerSpaceTest, TheInterfaceLeavesTheBottomStripToTheBannerOnlyWhileItShows) {
  testing::AdsWorld world;
  engine::Object& canvas = world.sdk.engine.scenes().activeScene()->CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  engine::Object& area = canvas.CreateChild("BannerFreeArea");
  auto& rect = area.AddComponent<engine::RectTransform>();
  area.AddComponent<AdBannerSpace>();
  world.Settle();
  const float fullHeight = rect.screenRect().size().y;
  const float top = rect.screenRect().max.y;

  world.primary().ShowBanner();
  world.Settle();
  const float scale = canvas.GetComponent<engine::Canvas>()->scaleFactor();
  // The scale turns the banner's height into the pixels of screenRect. The strip comes off the
  // bottom edge alone, so the top stays put.
  EXPECT_NEAR(rect.screenRect().size().y, fullHeight - engine::AdPresentation::kBannerHeight * scale, 0.5f);
  EXPECT_NEAR(rect.screenRect().min.y, engine::AdPresentation::kBannerHeight * scale, 0.5f);
  EXPECT_NEAR(rect.screenRect().max.y, top, 0.5f);

  world.primary().HideBanner();
  world.Settle();
  EXPECT_NEAR(rect.screenRect().size().y, fullHeight, 0.5f);

  // Settings changed from elsewhere are fitted back on the next frame.
  rect.sizeDelta = {0.0f, 300.0f};
  // Both the 300 unit size and this raised bottom anchor have to be undone for the height and top
  // to match again.
  rect.anchorMin = {0.2f, 0.2f};
  world.Settle();
  EXPECT_NEAR(rect.screenRect().size().y, fullHeight, 0.5f);
  EXPECT_NEAR(rect.screenRect().max.y, top, 0.5f);
}

}  // namespace
}  // namespace game
