/*
 * Checks that AlternateSprites changes the sprite of the UiImage on the same object: the pictures
 * appear in list order, one per changeDelay, and wrap to the first. Objects are built inside the
 * Load callback, then frames run and the image is read through a pointer taken there.
 */
#include "game/presentation/alternate_sprites.h"

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/ui/ui_image.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

class AlternateSpritesTest : public testing::PresentationTest {};

TEST_F(AlternateSpritesTest, ThePicturesCycleOneEveryDelayStartingAtOnce) {
  std::vector<std::shared_ptr<const engine::Texture>> pictures;
  for (int i = 0; i < 3; ++i) pictures.push_back(std::make_shared<engine::Texture>(engine::Image(1, 1)));
  engine::UiImage* image = nullptr;
  Load([&](engine::Object& o) {
    image = &o.AddComponent<engine::UiImage>();
    auto& cycle = o.AddComponent<AlternateSprites>();
    cycle.sprites = pictures;
    cycle.changeDelay = 0.5f;
  });
  RunFrames(1);
  EXPECT_EQ(image->sprite, pictures[0]);
  const int expected[] = {1, 2, 0, 1};
  // At 0.02 s a frame, a 0.5 s step is 25 frames, so one change falls in each; the 0 after 2 is
  // the wrap.
  for (int index : expected) {
    Run(0.5f);
    EXPECT_EQ(image->sprite, pictures[static_cast<std::size_t>(index)]);
  }
}

TEST_F(AlternateSpritesTest, AnEmptyListShowsNothingAndDoesNotFail) {
  engine::UiImage* image = nullptr;
  Load([&](engine::Object& o) {
    image = &o.AddComponent<engine::UiImage>();
    o.AddComponent<AlternateSprites>();
  });
  Run(1.0f);
  EXPECT_EQ(image->sprite, nullptr);
}

}  // namespace
}  // namespace game
