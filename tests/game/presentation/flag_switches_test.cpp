/*
 * Checks two components that show or hide scene objects according to saved or global settings.
 * FlagConfig is given a flag and a stick figure and must leave exactly one of them active.
 * startLevelAnimation hides its animation until finishStartAnime is called, then either shows it
 * for about two seconds or removes it, depending on the saved level. In both cases the setting has
 * to be stored before the scene loads.
 */
#include "game/presentation/flag_switches.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

class FlagConfigTest : public testing::PresentationTest {
 protected:
  // The setting is static and outlives the fixture, so it is put back to "1" for whichever test
  // runs next.
  ~FlagConfigTest() override { Constants::stickmanCheckpoint = "1"; }
};

TEST_F(FlagConfigTest, TheRemoteSwitchPicksTheStickFigureOrTheFlag) {
  struct Case {
    std::string checkpoint;
    bool flagShown;
  };
  for (const Case& row : {Case{"1", false}, Case{"0", true}, Case{"", true}}) {
    SCOPED_TRACE(row.checkpoint);
    Constants::stickmanCheckpoint = row.checkpoint;
    engine::Object* flag = nullptr;
    engine::Object* stick = nullptr;
    Load([&](engine::Object& o) {
      flag = &o.scene().CreateObject("Flag");
      stick = &o.scene().CreateObject("Stick");
      auto& config = o.AddComponent<FlagConfig>();
      config.flag = *flag;
      config.stick = *stick;
    });
    RunFrames(1);
    EXPECT_EQ(flag->activeSelf(), row.flagShown);
    EXPECT_EQ(stick->activeSelf(), !row.flagShown);
  }
}

class StartLevelAnimationTest : public testing::PresentationTest {
 protected:
  // The store has to be registered before LoadOnLevel saves a level through PreferenceManager.
  StartLevelAnimationTest() { engine_.services().Emplace<engine::PrefsStore>(); }

  /// The component with its animation, on saved level `level`, after its first frame.
  void LoadOnLevel(int level) {
    PreferenceManager::SetCurrentLevel(level);
    Load([this](engine::Object& o) {
      animation_ = engine::Handle<engine::Object>(o.scene().CreateObject("HowToPlay"));
      starter_ = engine::Handle<startLevelAnimation>(&o.AddComponent<startLevelAnimation>());
      starter_->howtopaly_anime = animation_;
    });
    RunFrames(1);
  }

  // Handles are used because the component removes both the animation and itself: get() then gives
  // null, where a raw pointer would dangle.
  engine::Handle<engine::Object> animation_;
  engine::Handle<startLevelAnimation> starter_;
};

TEST_F(StartLevelAnimationTest, TheAnimationIsHiddenUntilTheStartAnimationFinishes) {
  LoadOnLevel(1);
  ASSERT_TRUE(animation_.get());
  EXPECT_FALSE(animation_->activeSelf());
}

TEST_F(StartLevelAnimationTest, LevelsOneAndTwoShowHowToPlayForTwoSecondsThenRemoveIt) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    LoadOnLevel(level);
    starter_->finishStartAnime();
    RunFrames(1);
    ASSERT_TRUE(animation_.get());
    EXPECT_TRUE(animation_->activeSelf());
    // With the frame above, 2.02 s have passed here and 2.32 s at the next check, so the removal
    // must fall between the two.
    Run(2.0f);
    EXPECT_TRUE(animation_.get()) << "still showing";
    Run(0.3f);
    EXPECT_FALSE(animation_.get());
    EXPECT_FALSE(starter_.get());
  }
}

TEST_F(StartLevelAnimationTest, LaterLevelsRemoveItAtOnce) {
  LoadOnLevel(3);
  starter_->finishStartAnime();
  RunFrames(1);
  EXPECT_FALSE(animation_.get());
  EXPECT_FALSE(starter_.get());
}

}  // namespace
}  // namespace game
