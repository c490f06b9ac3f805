/*
 * Checks a shuttle that moves between its start and its end position, with forwardMove and
 * backMove telling the present direction, and that goes home for good once stopMove is raised.
 * Positions and flags are compared at chosen times after loading.
 */
#include "game/presentation/move_sample.h"

#include <gtest/gtest.h>

#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

class MoveSampleTest : public testing::PresentationTest {
 protected:
  /// Speed 2 from the origin to (4, 0).
  MoveSample& LoadShuttle() {
    engine::Object& mover = Load([](engine::Object& object) {
      auto& shuttle = object.AddComponent<MoveSample>();
      shuttle.speed = 2.0f;
      shuttle.endPosition = {4, 0, 0};
    });
    mover_ = &mover;
    return *mover.GetComponent<MoveSample>();
  }
  float X() const { return mover_->transform().position().x; }

  engine::Object* mover_ = nullptr;
};

TEST_F(MoveSampleTest, TheShuttleGoesToTheEndTurnsBackReachesTheStartAndRepeats) {
  MoveSample& shuttle = LoadShuttle();
  struct Checkpoint {
    float at;  ///< seconds since the first frame
    float x;
    bool forward;
  };
  // The 4 units take 2 s at speed 2, so a round trip lasts 4 s. At 2 s and 4 s the flags already
  // show the new direction, because they flip in the frame of arrival.
  const Checkpoint checkpoints[] = {{1.0f, 2.0f, true}, {2.0f, 4.0f, false}, {3.0f, 2.0f, false},
                                    {4.0f, 0.0f, true}, {5.0f, 2.0f, true},  {6.0f, 4.0f, false}};
  float now = 0.0f;
  for (const Checkpoint& checkpoint : checkpoints) {
    Run(checkpoint.at - now);
    now = checkpoint.at;
    SCOPED_TRACE(now);
    EXPECT_NEAR(X(), checkpoint.x, 1e-3f);
    EXPECT_EQ(shuttle.forwardMove, checkpoint.forward);
    EXPECT_EQ(shuttle.backMove, !checkpoint.forward);
  }
  EXPECT_EQ(shuttle.startPosition, engine::Vec3(0.0f));
}

TEST_F(MoveSampleTest, StopMoveSendsItHomeAtFiveTimesItsSpeedWhereItStays) {
  MoveSample& shuttle = LoadShuttle();
  Run(1.0f);
  ASSERT_NEAR(X(), 2.0f, 1e-3f);
  // Five times speed 2 is 10 units a second, so the 2 units home take 0.2 s, checked halfway and
  // at the end.
  shuttle.stopMove = true;
  Run(0.1f);
  EXPECT_NEAR(X(), 1.0f, 1e-3f) << "10 units per second";
  Run(0.1f);
  EXPECT_NEAR(X(), 0.0f, 1e-6f);
  // A shuttle that set off again would be at x = 2 after 3 s, on its way back, so this run would
  // reveal it.
  Run(3.0f);
  EXPECT_NEAR(X(), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace game
