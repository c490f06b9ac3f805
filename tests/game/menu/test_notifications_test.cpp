/*
 * Checks the reminder that TestNotifications schedules when the app loses focus and cancels when
 * focus returns. The tests drive focus through the engine and move the clock by hand, so twelve
 * hours pass at once. They read the result from the pending list and from the order of the logged
 * notify events.
 */
#include "game/menu/test_notifications.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "engine/platform/clock.h"
#include "engine/sdk/notifications.h"
#include "game/state/constants.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

// In seconds, the unit the clock is advanced by.
constexpr double kHour = 3600.0;

/// Two scenes, each carrying the reminder component, as every scene of the game does.
class TestNotificationsTest : public ::testing::Test {
 protected:
  TestNotificationsTest() {
    const auto build = [](engine::Scene& scene) {
      scene.CreateObject("TestNotifications").AddComponent<TestNotifications>();
    };
    shell_.Start({{"first", build}, {"second", build}});
    shell_.RunFor(testing::ShellEngine::kFrame);
  }
  engine::LocalNotifications& service() { return shell_.engine().services().Get<engine::LocalNotifications>(); }
  engine::Clock& clock() { return shell_.engine().services().Get<engine::Clock>(); }
  /// The "what" of every notify event: schedule, cancel, fire.
  std::vector<std::string> What() { return shell_.Fields("notify", "what"); }
  // Focus goes first, so the reminder is timed from before the jump; the frame afterwards lets a
  // reminder that has come due fire. Focus is not given back, so a test that returns must do so
  // itself.
  void LeaveFor(double seconds) {
    shell_.engine().NotifyFocus(false);
    clock().Advance(seconds);
    shell_.RunFor(testing::ShellEngine::kFrame);
  }

  testing::ShellEngine shell_;
};

TEST_F(TestNotificationsTest, LosingFocusSchedulesOneReminderTwelveHoursAheadWithAMatchingTitleAndBody) {
  const auto before = clock().now();
  shell_.engine().NotifyFocus(false);
  ASSERT_EQ(service().pending().size(), 1u);
  const engine::LocalNotification& reminder = service().pending().front();
  // Rounded to whole seconds, so a fraction of a second between the two readings does not matter.
  EXPECT_EQ(std::chrono::round<std::chrono::seconds>(reminder.fireTime - before), std::chrono::hours(12));
  // The title and the body must come from the same index; it is checked first because it is used
  // to index both arrays.
  const int index = TestNotifications::instance->randomizer;
  ASSERT_GE(index, 0);
  ASSERT_LT(index, 2);
  EXPECT_EQ(reminder.title, Constants::NotificationTitles[static_cast<std::size_t>(index)]);
  EXPECT_EQ(reminder.text, Constants::NotificationBody[static_cast<std::size_t>(index)]);
}

TEST_F(TestNotificationsTest, ReturningWithinAnHourCancelsTheReminderSoItNeverShows) {
  LeaveFor(kHour);
  shell_.engine().NotifyFocus(true);
  // One hour away plus these twelve makes 13, past the original due time, so a reminder that was
  // still pending would fire here.
  clock().Advance(12 * kHour);
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(What(), (std::vector<std::string>{"schedule", "cancel"}));
}

TEST_F(TestNotificationsTest, NotReturningShowsOneReminderAfterTwelveHours) {
  // Stops a minute short of the due time, 43200 - 60 = 43140 seconds, to show that nothing fires
  // early.
  LeaveFor(12 * kHour - 60);
  EXPECT_EQ(What(), (std::vector<std::string>{"schedule"}));
  clock().Advance(60);
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(What(), (std::vector<std::string>{"schedule", "fire"}));
}

TEST_F(TestNotificationsTest, OneComponentServesTheWholeRunAcrossSceneLoads) {
  // Keeps a handle to the first scene's component, to compare with the instance after the load.
  const engine::Handle<TestNotifications> first = TestNotifications::instance;
  shell_.Load("second");
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(TestNotifications::instance.get(), first.get());
  // The second scene brought a component of its own; if both were still listening, two schedule
  // events would be logged.
  shell_.engine().NotifyFocus(false);
  EXPECT_EQ(What(), (std::vector<std::string>{"schedule"})) << "one reminder, not one per scene";
}

}  // namespace
}  // namespace game
