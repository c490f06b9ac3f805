/*
 * Checks the hint button with its one free hint, the hand that traces a hint, the review request
 * and the tutorial overlay, mostly in the real game scene. The shared class records events from
 * the engine's log, so tests can judge what was sent as well as what is on screen. Its constructor
 * starts no scene: a test first saves the preferences or ad modes it needs and then calls StartAt.
 * Preferences outlast a scene load, which is how a free hint earned in one attempt reaches the
 * next.
 */
#include "content/scenes/hint_parts.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/stroke_tracer.h"
#include "engine/input/input.h"
#include "engine/sdk/install_sdk.h"
#include "game/flow/level_generation.h"
#include "game/state/preference_manager.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

using testing::kFrame;

/// The game scene with the hint control and the tutorials, the events they send recorded.
class HintPartsTest : public testing::GameSceneTest {
 protected:
  HintPartsTest() {
    events_ = engine::Log::Listen([this](const nlohmann::json& event) {
      const std::string ev = event["ev"];
      if (ev == "design") designs_.push_back(event["id"]);
      if (ev == "toast") toasts_.push_back(event["text"]);
      if (ev == "review" && event["what"] == "request") ++reviewRequests_;
    });
  }

  void StartAt(int level) {
    // Replaces the level 1 that the fixture's constructor prepared, so it has to come before the
    // scene starts.
    game_.PrepareLevel(engine_, level);
    Start();
  }
  /// The attempt ends in a loss: the failed panel opens.
  void Fail() {
    manager().LevelFailActive();
    engine_.RunFrame(kFrame);
  }
  /// The scene loaded again, as the failed panel's replay does, and its first tenth of a second.
  void Restart() {
    // Tap finds active buttons only, so the failed panel must be open: call Fail first.
    Tap("RestartButton");
    Run(0.1f);
  }
  // Found by position, as the level's second child, so it depends on the order of the level's
  // children. The reference is good until the next load.
  engine::Object& hint() { return game::LevelGeneration::instance->level->child(1); }
  bool Active(const char* name) {
    const engine::Object* object = scene().Find(name);
    // False both for an object that is gone and for one that is there but hidden, itself or
    // through a parent.
    return object && object->activeInHierarchy();
  }
  bool HandShown() { return Active("HintHand"); }
  /// The store's rating dialog, if it is up, closed as a player who does not rate.
  void DismissReview() {
    // Asked first because Tap fails the test when the button is missing, and on some levels no
    // dialog opens.
    if (engine::FindActiveButton(engine_.world(), "ReviewNotNowButton")) Tap("ReviewNotNowButton");
    engine_.RunFrame(kFrame);
  }

  engine::Log::Subscription events_;
  std::vector<std::string> designs_, toasts_;
  int reviewRequests_ = 0;
};

TEST_F(HintPartsTest, AFirstFailureAboveLevelTwoPointsAtTheHintButtonAndTheNextHintIsFree) {
  StartAt(3);
  EXPECT_TRUE(Active("HintButton"));
  EXPECT_FALSE(HandShown());
  Fail();
  // The saved value goes from 0, nothing granted, to 1, a free hint waiting, and to 2 once it has
  // been used.
  EXPECT_EQ(PreferenceManager::GetFirstTimeLose(), 1);
  EXPECT_TRUE(HandShown()) << "the hand points at the free hint at once";

  Restart();
  EXPECT_TRUE(HandShown()) << "and again on the next attempt";
  Tap("HintButton");
  EXPECT_EQ(designs_.back(), "Game:HintButtonPressed");
  EXPECT_TRUE(hint().activeSelf()) << "shown without an ad";
  EXPECT_FALSE(Active("HintControl"));
  // This is the toast a player gets when a paid hint finds no ad, so its absence shows that the
  // free path was taken.
  EXPECT_EQ(std::count(toasts_.begin(), toasts_.end(), "Network not available"), 0);
  EXPECT_EQ(PreferenceManager::GetFirstTimeLose(), 2);
  EXPECT_EQ(PreferenceManager::GetFirstHint(), 2);

  // Used up for good: a later failure grants nothing and no hand points any more.
  Fail();
  Restart();
  EXPECT_TRUE(Active("HintButton"));
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(PreferenceManager::GetFirstTimeLose(), 2);
}

TEST_F(HintPartsTest, OnTheFirstTwoLevelsThereIsNoHintButtonAndAFailureGrantsNothing) {
  StartAt(2);
  EXPECT_FALSE(Active("HintControl"));
  Fail();
  // Gives a hand time to appear before the test says there is none.
  Run(0.1f);
  EXPECT_EQ(PreferenceManager::GetFirstTimeLose(), 0);
  EXPECT_FALSE(HandShown());
}

struct PendingCase {
  int level;
  bool pointed;
};

class PendingFreeHintTest : public HintPartsTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingFreeHintTest, AWaitingFreeHintIsPointedAtOnEveryAttemptAboveLevelTwo) {
  // Saved before StartAt so that the starting scene already finds the free hint waiting.
  PreferenceManager::SetFirstTimeLose(1);
  PreferenceManager::SetFirstHint(1);  // as the previous attempt's pointer left it
  StartAt(GetParam().level);
  EXPECT_EQ(HandShown(), GetParam().pointed);
}

// Levels 2 and 3 lie on either side of the limit, and 40 stands for a level far above it. The
// level makes the test name, so no level may appear twice.
INSTANTIATE_TEST_SUITE_P(Levels, PendingFreeHintTest,
                         ::testing::Values(PendingCase{2, false}, PendingCase{3, true}, PendingCase{40, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(HintPartsTest, WithoutAnAdThePaidHintTellsThePlayerAndShowsNothing) {
  // No free hint is saved in this test, so the tap has to go the way of the ad, and both ad
  // sources are offline.
  engine::ChangeAdModes(engine_.services(), "primary=offline,secondary=offline");
  StartAt(4);
  Tap("HintButton");
  EXPECT_EQ(designs_.back(), "Game:HintButtonPressed");
  // Calling back() on an empty vector is undefined, so the test must stop here if no toast came.
  ASSERT_FALSE(toasts_.empty());
  EXPECT_EQ(toasts_.back(), "Network not available");
  EXPECT_FALSE(hint().activeSelf());
  EXPECT_TRUE(Active("HintButton")) << "the control stays for another try";
}

TEST_F(HintPartsTest, TheShownHintIsTracedByAHandFromTheStrokesFirstPointToItsLast) {
  // A waiting free hint lets the tap show the hint without an ad.
  PreferenceManager::SetFirstTimeLose(1);
  StartAt(7);
  Tap("HintButton");
  engine::Object* hand = hint().FindChild("HintTraceHand");
  ASSERT_NE(hand, nullptr);
  const auto& tracer = *hand->GetComponent<StrokeTracer>();
  // The files count from zero, so level 7 is entry 6.
  const std::vector<engine::Vec2>& stroke = game_.configuration().levels.files[6]->hintStroke();
  ASSERT_EQ(tracer.stroke(), stroke);
  auto at = [hand] { return engine::Vec2(hand->transform().localPosition()); };
  engine_.RunFrame(kFrame);
  // The hand may already have moved during this frame, hence the loose tolerance.
  EXPECT_LT(glm::length(at() - stroke.front()), 0.5f);
  float closest = 1e9f;
  // Length over speed is the time of one full trace, with 0.2 s to spare. The nearest distance is
  // kept because the hand need not be at the last point when the loop ends.
  for (float run = 0.0f; run < StrokeTracer::Length(stroke) / tracer.speed + 0.2f; run += kFrame) {
    engine_.RunFrame(kFrame);
    closest = std::min(closest, glm::length(at() - stroke.back()));
  }
  EXPECT_LT(closest, 1e-3f) << "the hand reaches the last point";
}

struct ReviewCase {
  int level;
  int requestsOverTwoLoads;
};

class ReviewRequestTest : public HintPartsTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewRequestTest, EachLoadOfLevelFiveOrFifteenAsksTheStoreForAReview) {
  StartAt(GetParam().level);
  // Time for the dialog to open, so that it can be closed before the attempt goes on.
  Run(0.2f);
  DismissReview();
  Fail();
  Restart();
  Run(0.2f);
  DismissReview();
  // StartAt is the first load and Restart the second, so a level that asks on each load gives 2.
  EXPECT_EQ(reviewRequests_, GetParam().requestsOverTwoLoads);
}

INSTANTIATE_TEST_SUITE_P(Levels, ReviewRequestTest,
                         ::testing::Values(ReviewCase{5, 2}, ReviewCase{15, 2}, ReviewCase{6, 0}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct TutorialCase {
  int level;
  bool teaches;
};

class TutorialOverlayTest : public HintPartsTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialOverlayTest, APressRemovesTheOverlayForThisAttemptOnly) {
  StartAt(GetParam().level);
  EXPECT_EQ(Active("TutorialOverlay"), GetParam().teaches);
  // The rest needs an overlay to remove.
  if (!GetParam().teaches) return;
  auto& input = engine_.services().Get<engine::Input>();
  input.InjectPointerDown({270, 300});
  // Both halves of the press are queued before a single frame reads them.
  input.InjectPointerUp({270, 300});
  engine_.RunFrame(kFrame);
  EXPECT_FALSE(Active("TutorialOverlay"));
  manager().replayLevelinGame();
  Run(0.1f);
  EXPECT_TRUE(Active("TutorialOverlay")) << "the next attempt teaches again";
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialOverlayTest,
                         ::testing::Values(TutorialCase{1, true}, TutorialCase{2, true}, TutorialCase{8, true},
                                           TutorialCase{3, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct AlongCase {
  const char* name;
  float distance;
  engine::Vec2 expected;
};

// Needs no scene or engine, since PointAlong is a static function of the points and the distance.
class PointAlongTest : public ::testing::TestWithParam<AlongCase> {};

TEST_P(PointAlongTest, FollowsTheStrokePieceByPiece) {
  // The pieces are 3, 0 and 4 long, 7 in all. Distance 5 uses up the first 3 and goes 2 into the
  // last piece, giving (3, 2); -1 stays at the first point and 9 at the last. The piece of length
  // zero must not lead to a division by zero.
  const std::vector<engine::Vec2> stroke{{0, 0}, {3, 0}, {3, 0}, {3, 4}};  // a repeated point on the corner
  const engine::Vec2 at = StrokeTracer::PointAlong(stroke, GetParam().distance);
  EXPECT_NEAR(at.x, GetParam().expected.x, 1e-5f);
  EXPECT_NEAR(at.y, GetParam().expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Distances, PointAlongTest,
                         ::testing::Values(AlongCase{"BeforeTheStart", -1.0f, {0, 0}}, AlongCase{"First", 1.5f, {1.5f, 0}},
                                           AlongCase{"Corner", 3.0f, {3, 0}}, AlongCase{"Second", 5.0f, {3, 2}},
                                           AlongCase{"PastTheEnd", 9.0f, {3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::content
