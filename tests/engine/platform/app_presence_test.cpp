/*
 * Feeds scripted window events into AppPresence and checks which focus and pause notifications
 * come out, in which order, and whether the game ends up frozen. Play turns each letter into a
 * call, the two callbacks append words to one string, and that string is compared with the case's
 * expected text.
 */
#include "engine/platform/app_presence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// Window events, one letter each: m minimised, r restored, l focus lost, g focus gained.
struct PresenceCase {
  const char* name;
  std::string windowEvents;
  std::string notifications;  ///< what the game is told, in order
  bool frozenAfter;
};

void Play(AppPresence& presence, const std::string& events) {
  for (const char event : events) {
    switch (event) {
      case 'm': presence.WindowMinimized(); break;
      case 'r': presence.WindowRestored(); break;
      case 'l': presence.KeyboardFocus(false); break;
      case 'g': presence.KeyboardFocus(true); break;
      // A mistyped letter fails the test instead of being skipped unnoticed.
      default: ADD_FAILURE() << "unknown window event " << event;
    }
  }
}

class AppPresenceTest : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(AppPresenceTest, TellsTheGameEachChangeOnceInThePhoneOrder) {
  std::string told;
  // The callbacks write to told by reference, so it is declared first and outlives presence.
  AppPresence presence([&told](bool focus) { told += focus ? "focus+ " : "focus- "; },
                       [&told](bool paused) { told += paused ? "pause+ " : "pause- "; });
  Play(presence, GetParam().windowEvents);
  // Drops the space after the last word. The check is needed because pop_back on an empty string
  // is undefined, and the case "r" tells nothing.
  if (!told.empty()) told.pop_back();
  EXPECT_EQ(told, GetParam().notifications);
  EXPECT_EQ(presence.frozen(), GetParam().frozenAfter);
}

// In "lmgr", l gives focus- and m gives pause+. The g is held back while minimised, so r gives
// pause- and then focus+.
INSTANTIATE_TEST_SUITE_P(
    WindowEvents, AppPresenceTest,
    ::testing::Values(
        PresenceCase{"MinimisingLeavesFocusThenPauses", "m", "focus- pause+", true},
        PresenceCase{"RestoringResumesThenGivesFocus", "mr", "focus- pause+ pause- focus+", false},
        PresenceCase{"TheUsualWindowManagerOrder", "lmrg", "focus- pause+ pause- focus+", false},
        PresenceCase{"FocusBackWhileStillMinimisedWaitsForTheRestore", "lmgr", "focus- pause+ pause- focus+", false},
        PresenceCase{"RestoredButNotYetFocusedStaysFrozen", "lmr", "focus- pause+ pause-", true},
        PresenceCase{"AnotherWindowClickedIsOnlyAFocusChange", "lg", "focus- focus+", false},
        PresenceCase{"UnfocusedFreezesWithoutPausing", "l", "focus-", true},
        PresenceCase{"UnMaximisingIsNoResume", "r", "", false},
        PresenceCase{"RepeatedEventsTellNothingNew", "mmllrrgg", "focus- pause+ pause- focus+", false}),
    [](const ::testing::TestParamInfo<PresenceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
