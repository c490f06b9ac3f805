// The how-to-play card of the first two levels, after the start banner.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

struct HowToPlayCase {
  int level;
  bool shows;
};

class HowToPlayTest : public testing::GameSceneTest, public ::testing::WithParamInterface<HowToPlayCase> {
 protected:
  engine::Object* Card() { return scene().Find("HowToPlayAnimation"); }
  // Hides the fixture's Shown(name). It is false both before the card appears and after it is
  // removed, so the test checks Card() for null to tell these apart.
  bool Shown() { return Card() && Card()->activeInHierarchy(); }
  const engine::Texture* Picture() {
    return Card()->FindChild("HowToPlayPicture")->GetComponent<engine::UiImage>()->sprite.get();
  }
};

// The banner fades out 2 s after the start; the card then shows for 2.2 s.
TEST_P(HowToPlayTest, ShowsAfterTheStartBannerOnTheFirstTwoLevelsThenRemovesItself) {
  game_.PrepareLevel(engine_, GetParam().level);
  Start();
  // Start has already run 0.1 s, so the checks fall at 1.9 s, just before the banner goes, and at
  // 2.2 s, just after.
  Run(1.8f);
  EXPECT_FALSE(Shown()) << "hidden while the banner shows";
  Run(0.3f);
  EXPECT_EQ(Shown(), GetParam().shows);
  if (GetParam().shows) {
    const engine::Texture* first = Picture();
    ASSERT_NE(first, nullptr);
    Run(0.8f);
    EXPECT_NE(Picture(), first) << "the pictures take turns";
  }
  // For a level with the card this reaches 4.5 s, past its end at about 4.2 s; without it the
  // total is 3.7 s.
  Run(1.5f);
  EXPECT_EQ(Card(), nullptr) << "gone for this attempt";
  EXPECT_EQ(scene().Find("StartLevelAnimation"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, HowToPlayTest,
                         ::testing::Values(HowToPlayCase{1, true}, HowToPlayCase{2, true}, HowToPlayCase{3, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace game::content
