#include "engine/sdk/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>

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
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "x"), "0");
  At(1.0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "x"), "1");

  WriteFile(R"({"stkmn": "1",   "enableAds": "1"})");  // new text, same values
  At(2.0);
  EXPECT_EQ(changes, 2);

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
  double seconds = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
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

TEST_F(RemoteConfigTest, AValueSetAtRunTimeFiresAndHoldsOverTheFile) {
  WriteFile(R"({"stkmn": "1"})");
  At(0.0);
  remote.SetRemote("stkmn", "0");
  EXPECT_EQ(changes, 1);  // the notification comes at a later frame
  queue.Deliver();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(remote.GetRemoteValue("stkmn", "1"), "0");

  WriteFile(R"({"stkmn": "2"})");
  At(1.0);
  EXPECT_EQ(remote.GetRemoteValue("stkmn", "1"), "0");
}

TEST_F(RemoteConfigTest, ADroppedSubscriptionHearsNothing) {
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
  sdk.Frames(2);
  std::ofstream(remote.file()) << R"({"enableAds": "0"})";
  sdk.Seconds(0.5);
  EXPECT_EQ(changes, 0);
  sdk.Seconds(0.6);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(remote.GetRemoteValue("enableAds", "1"), "0");
}

}  // namespace
}  // namespace engine
