/*
 * Drives the configuration reader by hand: Poll looks at the file at most about once a second, and
 * a change of values posts a notification to the queue, which Deliver then runs. The subscription
 * counts those notifications, while GetRemoteValue returns the current value or the caller's
 * default. A file that is malformed, too large or not a regular file is logged once and leaves the
 * last good values standing. Values set with SetRemote win over the file.
 */
#include "engine/sdk/remote_config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "engine/sdk/main_thread_queue.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace engine {
namespace {

class RemoteConfigTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& text) { std::ofstream(dir.path() / "remote_config.json") << text; }
  /// Polls at `seconds` and delivers what that fired.
  void At(double seconds) {
    remote.Poll(seconds);
    queue.Deliver();
  }

  // The order of these members matters: remote is built from dir and queue, and the subscription
  // from remote. Destruction runs backwards, so the subscription ends before the things it depends
  // on.
  testing::TempDir dir;
  MainThreadQueue queue;
  RemoteConfig remote{dir.path(), queue};
  int changes = 0;
  RemoteConfig::Subscription subscription = remote.OnChanged([this] { ++changes; });
};

TEST_F(RemoteConfigTest, TheFirstReadAndEveryChangeOfTheFileFireTheNotification) {
  WriteFile(R"({"enableAds": "0", "stkmn": "1"})");
  At(0.0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "1"), "0");
  EXPECT_EQ(remote.GetRemoteValue("missing", "dflt"), "dflt");

  WriteFile(R"({"enableAds": "1", "stkmn": "1"})");
  At(0.5);  // not looked at within the second
  // The default "x" is in none of the files, so getting "0" proves that the old value is still
  // held.
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "x"), "0");
  At(1.0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "x"), "1");

  WriteFile(R"({"stkmn": "1",   "enableAds": "1"})");  // new text, same values
  At(2.0);
  EXPECT_EQ(changes, 2);

  // Losing the file counts as a change too: its values are dropped and callers get their defaults
  // again.
  std::filesystem::remove(dir.path() / "remote_config.json");
  At(3.0);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "1"), "1");
}

TEST_F(RemoteConfigTest, NoFileMeansDefaultsAndNoNotification) {
  At(0.0);
  At(5.0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(remote.GetRemoteValue("stkmn", "1"), "1");
}

TEST_F(RemoteConfigTest, AMalformedFileIsLoggedAndIgnored) {
  // A good file first, so that each bad one has a value it could wrongly replace.
  WriteFile(R"({"enableAds": "0"})");
  At(0.0);
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"{\"enableAds\": ", "parse error"},
      {"[\"enableAds\", \"1\"]", "not a JSON object"},
      {R"({"enableAds": 1})", "the value of \"enableAds\" is not a string"},
  };
  // Runs on across the cases, 1, 2 up to 6, because a look less than a second after the last one
  // would be skipped.
  double seconds = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture for each case, so the count of one line below covers this case alone.
    LogCapture log;
    WriteFile(c.text);
    At(seconds += 1.0);
    At(seconds += 1.0);  // the same bad text is reported once
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("remote_config.json is malformed"), std::string::npos);
    EXPECT_NE(log.lines()[0].find(c.problem), std::string::npos) << log.lines()[0];
    EXPECT_EQ(remote.GetRemoteValue("enableAds", "1"), "0");
  }
  EXPECT_EQ(changes, 1);
}

/// Puts something other than a small regular file where the configuration goes.
struct Unreadable {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  const char* problem;
};

TEST_F(RemoteConfigTest, OnlyASmallRegularFileIsReadAndNothingElseHoldsTheGameUp) {
  WriteFile(R"({"enableAds": "0"})");
  At(0.0);
  const auto file = dir.path() / "remote_config.json";
  // The last case writes 2u << 20 = 2097152 digits, twice the limit of 1048576 bytes. The device
  // and the FIFO would keep a plain read from ever returning.
  const Unreadable cases[] = {
      {"a link to an endless device", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
       "not a regular file"},
      {"a FIFO no one writes", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
      {"a folder", [](const auto& f) { std::filesystem::create_directory(f); }, "not a regular file"},
      {"a huge file",
       [](const auto& f) { std::ofstream(f) << R"({"enableAds": ")" << std::string(2u << 20, '1') << "\"}"; },
       "larger than 1048576 bytes"},
  };
  double seconds = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Handles the folder as well as files, and removes a link without following it to /dev/zero.
    std::filesystem::remove_all(file);
    c.make(file);
    LogCapture log;
    At(seconds += 1.0);
    At(seconds += 1.0);  // unchanged: neither read nor reported again
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(c.problem), std::string::npos) << log.lines()[0];
    EXPECT_EQ(remote.GetRemoteValue("enableAds", "1"), "0");
  }
  EXPECT_EQ(changes, 1);
}

TEST_F(RemoteConfigTest, TheFileIsReadAgainOnlyWhenItChanged) {
  WriteFile(R"({"enableAds": "0"})");
  At(0.0);
  const auto file = dir.path() / "remote_config.json";
  const auto written = std::filesystem::last_write_time(file);
  // The same file, size and time with other bytes: a look that reads it would see them.
  {
    // Opening with in | out does not truncate. The new text differs in one digit, so the size
    // stays the same and only the write time would give the change away.
    std::fstream same(file, std::ios::in | std::ios::out);
    same << R"({"enableAds": "1"})";
  }
  // With the old time put back nothing looks changed, so the poll at 1.0 keeps "0". Moving the
  // time on by a second is then enough to have the new bytes read.
  std::filesystem::last_write_time(file, written);
  At(1.0);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "x"), "0");
  std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
  At(2.0);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "x"), "1");
}

TEST_F(RemoteConfigTest, AValueSetAtRunTimeFiresAndHoldsOverTheFile) {
  WriteFile(R"({"stkmn": "1"})");
  At(0.0);
  remote.SetRemote("stkmn", "0");
  EXPECT_EQ(changes, 1);  // the notification comes at a later frame
  queue.Deliver();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(remote.GetRemoteValue("stkmn", "1"), "0");

  // The file now says "2", yet the value set at run time still answers.
  WriteFile(R"({"stkmn": "2"})");
  At(1.0);
  EXPECT_EQ(remote.GetRemoteValue("stkmn", "1"), "0");
}

TEST_F(RemoteConfigTest, ADroppedSubscriptionHearsNothing) {
  // Assigning an empty subscription drops the old one, and with it the callback.
  subscription = {};
  remote.SetRemote("enableAds", "0");
  queue.Deliver();
  EXPECT_EQ(changes, 0);
}

TEST(RemoteConfigInstalled, TheEngineChecksTheFileAboutOnceASecond) {
  testing::SdkEngine sdk;
  RemoteConfig& remote = sdk.Get<RemoteConfig>();
  int changes = 0;
  const auto subscription = remote.OnChanged([&] { ++changes; });
  // Lets the first look pass while there is no file, so the file written next has to wait for the
  // following look.
  sdk.Frames(2);
  std::ofstream(remote.file()) << R"({"enableAds": "0"})";
  sdk.Seconds(0.5);
  EXPECT_EQ(changes, 0);
  // Seconds(0.5) ran 30 frames and this runs 36, so 66 frames, or 1.1 s, have passed since the
  // file was written.
  sdk.Seconds(0.6);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "1"), "0");
}

}  // namespace
}  // namespace engine
