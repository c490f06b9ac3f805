/*
 * Checks how a background object takes the picture of the saved selected page and puts it on the
 * picture component its object carries. A test saves a page, builds a one-object scene through
 * Load, runs the first timed frame and compares the component's sprite with an entry of pages_. A
 * later change of the saved page shows only after ChangeBackground is called.
 */
#include "game/shop/background_object.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

/// A background of three pages, each its own small picture, over a fresh saved store.
class BackgroundObjectTest : public ::testing::Test {
 protected:
  BackgroundObjectTest() {
    // Has to be in place before a test saves a page through PreferenceManager.
    engine_.services().Emplace<engine::PrefsStore>();
    // Widths of 2, 3 and 4 pixels make the three pictures differ from one another.
    for (int page = 0; page < 3; ++page) pages_.push_back(engine::Sprite::FromImage(engine::Image(2 + page, 2)));
  }

  /// Loads a scene with one background set up by `build` (its components); no frame has run.
  BackgroundObject& Load(const std::function<void(engine::Object&)>& build) {
    engine::Object* made = nullptr;
    // The builder captures locals of this method by reference. It runs inside RunFrame below,
    // while they still exist, so a test must not load this scene again after Load has returned.
    engine_.scenes().SetBuildList({{"scene", [&](engine::Scene& scene) {
                                      made = &scene.CreateObject("Background");
                                      build(*made);
                                      // Added after `build` has run, so the picture components are
                                      // already on the object when the background joins them.
                                      made->AddComponent<BackgroundObject>().backgrounds = pages_;
                                    }}});
    engine_.scenes().LoadScene("scene");
    engine_.RunFrame(0.0f);  // the load happens at the end of this frame
    return *made->GetComponent<BackgroundObject>();
  }
  static void WithRenderer(engine::Object& o) { o.AddComponent<engine::SpriteRenderer>(); }
  static void WithImage(engine::Object& o) {
    o.AddComponent<engine::RectTransform>();
    o.AddComponent<engine::UiImage>();
  }

  engine::Engine engine_;
  std::vector<engine::Sprite> pages_;
};

TEST_F(BackgroundObjectTest, ASpriteRendererShowsTheSelectedPageFromItsFirstFrameAndFollowsAChange) {
  PreferenceManager::SetSelectedPage(2);
  BackgroundObject& background = Load(WithRenderer);
  const auto& renderer = *background.GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(renderer.sprite) << "nothing before its first frame";
  engine_.RunFrame(0.02f);
  EXPECT_EQ(renderer.sprite, pages_[2]);

  PreferenceManager::SetSelectedPage(1);
  engine_.RunFrame(0.02f);
  EXPECT_EQ(renderer.sprite, pages_[2]) << "a live background changes only when asked";
  background.ChangeBackground();
  EXPECT_EQ(renderer.sprite, pages_[1]);
}

TEST_F(BackgroundObjectTest, AUiImageTakesThePageAheadOfASpriteRendererOnTheSameObject) {
  PreferenceManager::SetSelectedPage(1);
  // The image wins by its kind, and the renderer on the same object must stay empty.
  BackgroundObject& background = Load([](engine::Object& o) {
    WithImage(o);
    WithRenderer(o);
  });
  engine_.RunFrame(0.02f);
  // A UiImage holds the page's texture while a SpriteRenderer holds the sprite itself, hence the
  // different comparison.
  EXPECT_EQ(background.GetComponent<engine::UiImage>()->sprite, pages_[1].texture());
  EXPECT_FALSE(background.GetComponent<engine::SpriteRenderer>()->sprite);
}

TEST_F(BackgroundObjectTest, AnObjectWithNeitherPictureIsLeftAsItIs) {
  BackgroundObject& background = Load([](engine::Object&) {});
  engine_.RunFrame(0.02f);
  // The background must not add a picture component of its own when it finds none.
  EXPECT_EQ(background.GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(background.GetComponent<engine::UiImage>(), nullptr);
}

TEST_F(BackgroundObjectTest, ASavedPagePastTheBackgroundsKeepsThePictureAndSaysWhy) {
  BackgroundObject& background = Load(WithRenderer);
  engine_.RunFrame(0.02f);
  const engine::LogCapture log;
  // Three pages are numbered 0 to 2, so 3 is the first number past the end. No page was saved
  // before, which is why page 0 is the picture that has to remain.
  PreferenceManager::SetSelectedPage(3);
  background.ChangeBackground();
  EXPECT_EQ(background.GetComponent<engine::SpriteRenderer>()->sprite, pages_[0]);
  EXPECT_TRUE(log.Contains("no background for page 3")) << ::testing::PrintToString(log.lines());
}

}  // namespace
}  // namespace game
