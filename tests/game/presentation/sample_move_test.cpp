/*
 * Checks two sliding components. SampleMove slides the local position by an offset when Forward or
 * Backward is called and then runs the matching end callback, if there is one. TweenMoveOnce
 * starts by itself when its object is enabled: it slides a UI element out, rests, slides back and
 * hides the object. The tests run just past the end of each phase and read the position, the
 * callback counts and the active flag.
 */
#include "game/presentation/sample_move.h"

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

class SampleMoveTest : public testing::PresentationTest {};

TEST_F(SampleMoveTest, ForwardAndBackwardSlideTheLocalPositionAndCallTheirEnds) {
  int forwardEnds = 0;
  int backwardEnds = 0;
  SampleMove* slide = nullptr;
  engine::Object& object = Load([&](engine::Object& o) {
    slide = &o.AddComponent<SampleMove>();
    slide->offset = {0, 3, 0};
    slide->time = 0.5f;
    slide->forwardEnd = [&] { ++forwardEnds; };
    slide->backwardEnd = [&] { ++backwardEnds; };
  });
  slide->Forward();
  Run(0.6f);
  EXPECT_NEAR(object.transform().localPosition().y, 3.0f, 1e-4f);
  EXPECT_EQ(forwardEnds, 1);
  slide->Backward();
  Run(0.6f);
  EXPECT_NEAR(object.transform().localPosition().y, 0.0f, 1e-4f);
  EXPECT_EQ(backwardEnds, 1);
}

TEST_F(SampleMoveTest, WithoutEndCallbacksTheSlidesStillRun) {
  SampleMove* slide = nullptr;
  engine::Object& object = Load([&](engine::Object& o) {
    slide = &o.AddComponent<SampleMove>();
    // The duration and both callbacks keep their defaults here, so the slide has to finish within
    // the 1 s run and skip the unset callbacks.
    slide->offset = {2, 0, 0};
  });
  slide->Forward();
  Run(1.0f);
  EXPECT_NEAR(object.transform().localPosition().x, 2.0f, 1e-4f);
}

class TweenMoveOnceTest : public testing::PresentationTest {
 protected:
  /// An element at (0, 0) sliding to (100, 0) in 0.5 s, resting 1 s; not yet enabled.
  engine::Object& LoadBanner() {
    return Load([this](engine::Object& o) {
      rect_ = &o.AddComponent<engine::RectTransform>();
      auto& move = o.AddComponent<TweenMoveOnce>();
      move.speed = 0.5f;
      move.delay = 1.0f;
      move.target = {100, 0};
      move_ = &move;
    });
  }
  float X() const { return rect_->anchoredPosition.value().x; }

  // Raw pointers are enough, because the trip ends by deactivating the object and not by
  // destroying it.
  engine::RectTransform* rect_ = nullptr;
  TweenMoveOnce* move_ = nullptr;
};

TEST_F(TweenMoveOnceTest, TheElementSlidesOutRestsSlidesBackAndHides) {
  engine::Object& banner = LoadBanner();
  // The slide out ends at 0.5 s, the rest at 1.5 s and the slide back at 2.0 s; the checks fall at
  // 0.6, 1.4 and 2.2 s.
  Run(0.6f);
  EXPECT_NEAR(X(), 100.0f, 1e-3f);
  Run(0.8f);
  EXPECT_NEAR(X(), 100.0f, 1e-3f) << "resting";
  EXPECT_TRUE(banner.activeSelf());
  Run(0.8f);
  EXPECT_NEAR(X(), 0.0f, 1e-3f);
  EXPECT_FALSE(banner.activeSelf());
}

TEST_F(TweenMoveOnceTest, EnabledAgainItRepeatsTheTripFromWhereItIsNow) {
  engine::Object& banner = LoadBanner();
  Run(2.5f);
  ASSERT_FALSE(banner.activeSelf());
  // The element is moved while hidden, so the next trip has a start that differs from the first
  // one's.
  rect_->anchoredPosition = {-50, 0};
  banner.SetActive(true);
  // SetActive runs the enabling code at once: the new start is recorded before any frame has
  // passed.
  EXPECT_EQ(move_->tempPos, engine::Vec3(-50, 0, 0));
  Run(0.6f);
  EXPECT_NEAR(X(), 100.0f, 1e-3f);
  Run(2.0f);
  EXPECT_NEAR(X(), -50.0f, 1e-3f);
  EXPECT_FALSE(banner.activeSelf());
}

TEST_F(TweenMoveOnceTest, TheAuthorsCallbacksRunBesideItsOwn) {
  LoadBanner();
  int slidOut = 0;
  int closed = 0;
  // The counters are added after loading but before a frame of the scene has run, so the whole 2 s
  // trip is ahead of them. The component's own steps must still run for Close to be reached.
  move_->Reset.Add("count", [&] { ++slidOut; });
  move_->Close.Add("count", [&] { ++closed; });
  Run(3.0f);
  EXPECT_EQ(slidOut, 1);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace game
