/*
 * Exercises the list of pending reminders and the file that carries it from run to run. What
 * Schedule, Cancel, Poll and Initialize do to the list reaches the data directory, so another
 * LocalNotifications opened there later sees the result. The fixture supplies the clock: a test
 * adds to now and calls Poll to fire what has come due. Damaged and unreadable files both give an
 * empty list, but just the damaged ones are moved aside.
 */
#include "engine/sdk/notifications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/device_time.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class NotificationsTest : public ::testing::Test {
 protected:
  LocalNotifications Open() {
    // The lambda reads now through the fixture at each call, so adding to now moves the clock of
    // objects that are already open.
    return LocalNotifications(dir.path(), [this] { return now; });
  }
  LocalNotification Reminder(int id, std::chrono::hours in) {
    return {id, "Let's Go!", "Your car is all set, come back.", now + in, "reminder"};
  }

  testing::TempDir dir;
  std::chrono::system_clock::time_point now = ReadDeviceTime("2026-01-02T10:00:00Z").utc;
  testing::EventLog events;
};

TEST_F(NotificationsTest, ScheduledRemindersOutliveTheRun) {
  {
    LocalNotifications notifications = Open();
    notifications.Schedule(Reminder(1, 12h));
    notifications.Schedule(Reminder(2, 24h));
  }
  // The first object has left its scope, so these reminders can come only from the data directory.
  // The clock has not moved, which lets Reminder(1, 12h) build an equal value again.
  const LocalNotifications reopened = Open();
  ASSERT_EQ(reopened.pending().size(), 2u);
  EXPECT_EQ(reopened.pending()[0], Reminder(1, 12h));
  EXPECT_EQ(reopened.pending()[1].id, 2);

  const auto scheduled = events.Of("notify").at(0);
  EXPECT_EQ(scheduled["what"], "schedule");
  EXPECT_EQ(scheduled["title"], "Let's Go!");
  EXPECT_EQ(scheduled["at"], "2026-01-02T22:00:00Z");
}

TEST_F(NotificationsTest, CancelledRemindersAreGoneForGood) {
  {
    LocalNotifications notifications = Open();
    notifications.Schedule(Reminder(1, 12h));
    notifications.Schedule(Reminder(2, 12h));
    notifications.Cancel(1);
    notifications.Cancel(99);  // unknown: nothing happens
  }
  LocalNotifications reopened = Open();
  ASSERT_EQ(reopened.pending().size(), 1u);
  EXPECT_EQ(reopened.pending()[0].id, 2);

  reopened.Initialize();  // starting the service cancels what is pending
  EXPECT_TRUE(Open().pending().empty());
  // Cancel(1) and Initialize each log one cancel; the unknown id 99 logs none.
  EXPECT_EQ(events.Of("notify").size(), 4u);  // two schedules, two cancels
}

TEST_F(NotificationsTest, SchedulingAnIdAgainReplacesIt) {
  LocalNotifications notifications = Open();
  notifications.Schedule(Reminder(1, 12h));
  notifications.Schedule(Reminder(1, 3h));
  ASSERT_EQ(notifications.pending().size(), 1u);
  EXPECT_EQ(notifications.pending()[0].fireTime, now + 3h);
}

TEST_F(NotificationsTest, AReminderFiresOnceItsTimeHasCome) {
  LocalNotifications notifications = Open();
  notifications.Schedule(Reminder(1, 12h));
  now += 11h;
  notifications.Poll();
  EXPECT_EQ(notifications.pending().size(), 1u);
  // 11 h + 1 h lands exactly on the fire time, which already counts as due. The second Poll must
  // find nothing left, so the events stay at one schedule and one fire.
  now += 1h;
  notifications.Poll();
  notifications.Poll();
  EXPECT_TRUE(notifications.pending().empty());
  EXPECT_TRUE(Open().pending().empty());
  const auto notify = events.Of("notify");
  ASSERT_EQ(notify.size(), 2u);
  EXPECT_EQ(notify[1]["what"], "fire");
  EXPECT_EQ(notify[1]["text"], "Your car is all set, come back.");
}

TEST_F(NotificationsTest, AFifoOrADeviceInPlaceOfTheFileIsLeftAloneAndTheListStartsEmpty) {
  const auto file = dir.path() / "notifications.json";
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a link to /dev/zero");
    // Clears the FIFO of the first pass, since create_symlink fails on an existing path. On a
    // link, remove takes the link and not its target.
    std::filesystem::remove(file);
    if (fifo) {
      // Opening a FIFO for reading blocks until someone writes, and /dev/zero never ends, so
      // Open() returns here only if it checks the kind of file before reading.
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", file);
    }
    LogCapture log;
    EXPECT_TRUE(Open().pending().empty());
    EXPECT_TRUE(log.Contains("notifications.json cannot be read (not a regular file)"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "notifications.json.damaged-1"));
  }
}

TEST_F(NotificationsTest, ADamagedFileIsMovedAsideAndTheListStartsEmpty) {
  // Three depths of damage: text that is no JSON, an entry without its other fields, and a
  // fireTime that is no time.
  const char* damaged[] = {"{not json", R"({"notifications": [{"id": 1}]})",
                           R"({"notifications": [{"id": 1, "title": "t", "text": "x", "fireTime": "soon"}]})"};
  const auto file = dir.path() / "notifications.json";
  const auto aside = [&](int n) { return dir.path() / ("notifications.json.damaged-" + std::to_string(n)); };
  const auto bytes = [](const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (int n = 1; const char* text : damaged) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Open() reads it.
    std::ofstream(file) << text;
    LogCapture log;
    const LocalNotifications notifications = Open();
    EXPECT_TRUE(notifications.pending().empty());
    EXPECT_TRUE(log.Contains("notifications.json is damaged"));
    EXPECT_TRUE(log.Contains("moved it to " + aside(n).string()));
    // Moved, not copied: the path is free again, and the next pass gets the next number, damaged-1
    // to damaged-3.
    EXPECT_FALSE(std::filesystem::exists(file));
    ++n;
  }
  // Each damaged file is kept: a later one never lands on an earlier one.
  for (int n = 1; const char* text : damaged) EXPECT_EQ(bytes(aside(n++)), text);
}

}  // namespace
}  // namespace engine
