/*
 * Checks the two ways the game's static state is cleared. Both tests dirty the state with the same
 * helper; Reset() must then restore everything checked, while StartAttempt() must clear only the
 * flags of the attempt.
 */
#include "game/state/constants.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// An attempt that won with pick-ups, after two replays and a remote switch turned ads off.
void PlayAnAttempt() {
  // Every value set here differs from the one Reset() is expected to restore, so a field it forgot
  // would show up.
  Constants::levelComplete = Constants::levelEnd = Constants::turnOffNoDrawZone = true;
  Constants::TryCount = 2;
  Constants::coinsCollected = 4;
  Constants::keyCollected = 1;
  Constants::showAllAds = "0";
  Constants::showInterstitial = false;
}

TEST(ConstantsTest, ResetGivesANewGameTheStateOfAFreshProcess) {
  PlayAnAttempt();
  Constants::Reset();
  EXPECT_FALSE(Constants::levelComplete || Constants::levelEnd || Constants::turnOffNoDrawZone);
  EXPECT_EQ(Constants::TryCount, 0);
  EXPECT_EQ(Constants::coinsCollected, 0);
  EXPECT_EQ(Constants::keyCollected, 0);
  EXPECT_EQ(Constants::coinReward, 10);
  EXPECT_EQ(Constants::showAllAds, "1");
  EXPECT_TRUE(Constants::showInterstitial);
}

TEST(ConstantsTest, ANewAttemptClearsItsFlagsButKeepsAdPacingPickUpsAndSwitches) {
  PlayAnAttempt();
  Constants::StartAttempt();
  EXPECT_FALSE(Constants::levelComplete || Constants::levelEnd || Constants::turnOffNoDrawZone);
  EXPECT_EQ(Constants::TryCount, 2);
  EXPECT_EQ(Constants::coinsCollected, 4);
  EXPECT_EQ(Constants::showAllAds, "0");
  // The constants are static and outlive the test, so they are put back for whatever runs next in
  // this process.
  Constants::Reset();
}

}  // namespace
}  // namespace game
