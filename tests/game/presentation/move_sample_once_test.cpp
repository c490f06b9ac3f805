/*
 * Checks a component that moves its object once, in a straight line at constant speed, to an end
 * position while its forwardMove flag is raised. LoadMover sets the flag either way before the
 * first frame, and a test may raise it later.
 */
#include "game/presentation/move_sample_once.h"

#include <gtest/gtest.h>

#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

class MoveSampleOnceTest : public testing::PresentationTest {
 protected:
  /// Speed 1 toward (2, 1), moving from the start when `forward`.
  MoveSampleOnce& LoadMover(bool forward) {
    mover_ = &Load([forward](engine::Object& object) {
      auto& mover = object.AddComponent<MoveSampleOnce>();
      mover.endPosition = {2, 1, 0};
      mover.forwardMove = forward;
    });
    return *mover_->GetComponent<MoveSampleOnce>();
  }
  engine::Vec3 At() const { return mover_->transform().position(); }

  engine::Object* mover_ = nullptr;
};

TEST_F(MoveSampleOnceTest, ItWaitsUntilRaisedThenMovesStraightToTheEndAndStopsThere) {
  MoveSampleOnce& mover = LoadMover(false);
  Run(1.0f);
  EXPECT_EQ(At(), engine::Vec3(0.0f)) << "not raised";
  mover.forwardMove = true;  // what the obstacle plate does
  Run(1.0f);
  EXPECT_NEAR(glm::length(At()), 1.0f, 1e-3f);
  // The end (2, 1) has x = 2y, and so has any point on the line to it from the origin.
  EXPECT_NEAR(At().y * 2.0f, At().x, 1e-4f) << "on the straight line to the end";
  // The way is sqrt(5), about 2.24 units, so at speed 1 the 2.3 s run in total just covers it. The
  // comparison below is exact because arrival puts the object on the end itself.
  Run(1.3f);
  EXPECT_EQ(At(), engine::Vec3(2, 1, 0));
  EXPECT_FALSE(mover.forwardMove) << "cleared on arrival";
}

TEST_F(MoveSampleOnceTest, RaisedInItsSettingsItMovesFromTheFirstFrame) {
  LoadMover(true);
  Run(0.5f);
  EXPECT_NEAR(glm::length(At()), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace game
