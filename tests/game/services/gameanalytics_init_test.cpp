/*
 * Checks how GameanalyticsInit carries two remote values into the static switches of Constants:
 * stkmn into stickmanCheckpoint and enableAds into showAllAds. A value enters through
 * remote_config.json or through SetRemote(), and the component copies it when the RemoteConfig
 * service notifies it at a later frame. Tests therefore have to run frames between a change and
 * the check.
 */
#include "game/services/gameanalytics_init.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/sdk/remote_config.h"
#include "game/state/constants.h"
#include "tests/game/services/services_engine.h"

namespace game {
namespace {

class GameanalyticsInitTest : public ::testing::Test {
 protected:
  // The switches are static and outlive a test, so they are reset on both sides: before, so that
  // the default "1" holds, and after, so that later tests in the same process do not inherit a
  // change.
  GameanalyticsInitTest() { Constants::Reset(); }
  ~GameanalyticsInitTest() override { Constants::Reset(); }

  /// Starts a scene holding the start-up component, with the remote configuration file (if any)
  /// already in the data directory, and runs until a first read has been reported.
  void Start(const std::optional<std::string>& remoteFile = std::nullopt) {
    // Written before the scene loads so that the first read finds it. With nullopt there is no
    // file at all, which is a different case from a file with unusable content.
    if (remoteFile) services_.WriteRemoteConfig(*remoteFile);
    services_.Load([](engine::Scene& scene) { scene.CreateObject("GameAnalytics").AddComponent<GameanalyticsInit>(); });
    services_.RunFrames(3);
  }
  engine::RemoteConfig& remote() { return services_.engine().services().Get<engine::RemoteConfig>(); }

  testing::ServicesEngine services_;
};

struct RemoteFileCase {
  const char* situation;
  std::optional<std::string> file;
  const char* stickmanCheckpoint;
  const char* showAllAds;
  friend void PrintTo(const RemoteFileCase& remoteCase, std::ostream* out) { *out << remoteCase.situation; }
};

class RemoteFileAtStart : public GameanalyticsInitTest, public ::testing::WithParamInterface<RemoteFileCase> {};

TEST_P(RemoteFileAtStart, SetsTheSwitchesOrKeepsTheDefaults) {
  const RemoteFileCase& remoteCase = GetParam();
  // Capturing has to begin before Start(), since the line about initialising is logged during it.
  // That line is expected even when the file is absent or broken.
  engine::LogCapture log;
  Start(remoteCase.file);
  EXPECT_EQ(Constants::stickmanCheckpoint, remoteCase.stickmanCheckpoint) << remoteCase.situation;
  EXPECT_EQ(Constants::showAllAds, remoteCase.showAllAds) << remoteCase.situation;
  EXPECT_TRUE(log.Contains("analytics: initialised")) << remoteCase.situation;
}

// Text is copied as it stands, so "yes" stays "yes" and is not turned into "1". A key that is
// absent keeps its default, as does a number where text is expected. The "not JSON" row lacks its
// closing brace, so its "0" is not used.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteFileAtStart,
    ::testing::Values(RemoteFileCase{"no file", std::nullopt, "1", "1"},
                      RemoteFileCase{"ads off, no stick figure key", R"({"enableAds": "0"})", "1", "0"},
                      RemoteFileCase{"both keys", R"({"stkmn": "0", "enableAds": "1"})", "0", "1"},
                      RemoteFileCase{"any text other than 1", R"({"stkmn": "no", "enableAds": "yes"})", "no", "yes"},
                      RemoteFileCase{"not JSON", R"({"enableAds": "0")", "1", "1"},
                      RemoteFileCase{"a value that is not text", R"({"enableAds": 0})", "1", "1"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(GameanalyticsInitTest, AMalformedFileIsLoggedByNameAndIgnored) {
  engine::LogCapture log;
  Start(R"({"enableAds": )");
  EXPECT_TRUE(log.Contains("remote_config.json is malformed"));
  EXPECT_EQ(Constants::showAllAds, "1");
}

// SetRemote() leaves the switch alone until a frame delivers the notification, so code that reads
// it in the same frame still sees the old value.
TEST_F(GameanalyticsInitTest, ARemoteChangeTakesEffectAtTheNextFrame) {
  Start();
  remote().SetRemote("enableAds", "0");  // a `remote enableAds=0` script line
  EXPECT_EQ(Constants::showAllAds, "1") << "the notification comes at a later frame";
  services_.RunFrames(1);
  EXPECT_EQ(Constants::showAllAds, "0");
  EXPECT_EQ(Constants::stickmanCheckpoint, "1");
}

TEST_F(GameanalyticsInitTest, AChangedFileIsPickedUpAtTheNextCheck) {
  Start(R"({"enableAds": "1"})");
  services_.WriteRemoteConfig(R"({"enableAds": "0", "stkmn": "0"})");
  // Frames last 1/60 s, so the interval in seconds times 60 gives the frames to wait; an interval
  // of 2 would give 122. The two extra frames leave room for rounding and for the notification.
  services_.RunFrames(static_cast<int>(engine::RemoteConfig::kCheckInterval * 60) + 2);
  EXPECT_EQ(Constants::showAllAds, "0");
  EXPECT_EQ(Constants::stickmanCheckpoint, "0");
}

TEST_F(GameanalyticsInitTest, TheServiceStartsOnceHoweverManyScenesLoad) {
  engine::LogCapture log;
  Start();
  Start();  // the next scene brings its own start-up component
  services_.RunFrames(2);
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "analytics: initialised"), 1);
}

// The value set while the object is inactive stays in the service but does not reach the switch.
// The later stkmn change triggers a notification that applies both values.
TEST_F(GameanalyticsInitTest, ADisabledComponentNoLongerListens) {
  Start();
  engine::Handle<engine::Object> holder = services_.engine().scenes().activeScene()->Find("GameAnalytics");
  holder->SetActive(false);
  remote().SetRemote("enableAds", "0");
  services_.RunFrames(2);
  EXPECT_EQ(Constants::showAllAds, "1");
  holder->SetActive(true);
  remote().SetRemote("stkmn", "0");
  services_.RunFrames(2);
  EXPECT_EQ(Constants::stickmanCheckpoint, "0");
  EXPECT_EQ(Constants::showAllAds, "0") << "every notification reads both keys";
}

}  // namespace
}  // namespace game
