// The background pages in the real game scene: the selected page shows behind the level from
// the first frame, and a page chosen mid-level (as the page shop does) repaints the scene.

#include "content/scenes/backgrounds.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/shop/background_object.h"
#include "game/state/preference_manager.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

class BackgroundsTest : public testing::GameSceneTest {
 protected:
  /// The page picture each of the manager's backgrounds shows.
  std::vector<engine::Sprite> Shown() {
    std::vector<engine::Sprite> shown;
    for (const auto& object : manager().backgroundObjects) {
      shown.push_back(object.get() ? object->GetComponent<engine::SpriteRenderer>()->sprite : engine::Sprite());
    }
    return shown;
  }
  // A point of the sky above level 1's ground, under the interface's top row.
  static constexpr int kSkyX = 270, kSkyY = 420;
};

TEST_F(BackgroundsTest, APageChosenMidLevelRepaintsEveryBackgroundAtOnce) {
  PreferenceManager::SetSelectedPage(1);
  Start();
  const auto& pages = BackdropPictures();
  ASSERT_EQ(manager().backgroundObjects.size(), 3u) << "the tile over the level and one at each side";
  EXPECT_EQ(Shown(), std::vector<engine::Sprite>(3, pages[1]));
  const engine::Rgba8 before = PixelAt(kSkyX, kSkyY);

  PreferenceManager::SetSelectedPage(2);
  manager().Applybackground();
  EXPECT_EQ(Shown(), std::vector<engine::Sprite>(3, pages[2]));
  EXPECT_NE(PixelAt(kSkyX, kSkyY), before) << "the sky took the new page's colour";
}

TEST_F(BackgroundsTest, EveryPageLooksDifferentFromTheOthersOnScreen) {
  Start();
  std::vector<engine::Rgba8> skies;
  for (int page = 0; page < BackgroundPageCount(); ++page) {
    PreferenceManager::SetSelectedPage(page);
    manager().Applybackground();
    skies.push_back(PixelAt(kSkyX, kSkyY));
    for (int earlier = 0; earlier < page; ++earlier) {
      EXPECT_NE(skies[earlier], skies[page]) << "pages " << earlier << " and " << page;
    }
  }
}

}  // namespace
}  // namespace game::content
