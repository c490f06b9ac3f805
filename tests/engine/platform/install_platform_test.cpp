/*
 * Checks that InstallPlatform turns PlatformOptions into services registered with an Engine. A
 * fixed start time must give a Clock that runs with the engine's frames, a bad one must leave no
 * Clock behind, and settings such as the seed and the identifier must reach their services.
 */
#include "engine/platform/install_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/device_time.h"
#include "engine/platform/network.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/vibration.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(InstallPlatform, ABadNowIsAnErrorNamingTheOptionAndRegistersNothing) {
  Engine engine;
  try {
    PlatformOptions options;
    options.now = "2026-02-30T10:00:00Z";
    InstallPlatform(engine, options);
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    // The message opens with the option's name, so a user can tell which argument was wrong.
    EXPECT_THAT(error.what(), ::testing::StartsWith("--now: bad time \"2026-02-30T10:00:00Z\""));
  }
  EXPECT_EQ(engine.services().Find<Clock>(), nullptr);
}

TEST(InstallPlatform, AFixedStartRunsWithTheEnginesFramesInItsOwnZone) {
  Engine engine;
  PlatformOptions options;
  options.now = "2026-01-02T10:00:00+01:00";
  InstallPlatform(engine, options);
  Clock& clock = engine.services().Get<Clock>();
  EXPECT_EQ(FormatUtc(clock.now()), "2026-01-02T09:00:00Z");
  // The offset written in the text is used, whatever zone the machine is in.
  EXPECT_EQ(clock.UtcOffsetAt(clock.now()), 1h);

  // 120 frames of 0.5 seconds make 60 seconds, however long the loop really takes.
  for (int frame = 0; frame < 120; ++frame) engine.RunFrame(0.5f);
  EXPECT_EQ(FormatUtc(clock.now()), "2026-01-02T09:01:00Z");
}

TEST(InstallPlatform, RegistersEveryPlatformServiceWithItsSettings) {
  Engine engine;
  // Must come before InstallPlatform, as the test is about a screen that is already there.
  engine.services().Emplace<Screen>().width = 540;
  PlatformOptions options;
  options.seed = 42;
  options.packageIdentifier = "com.example.test";
  InstallPlatform(engine, options);
  ServiceRegistry& services = engine.services();
  EXPECT_EQ(services.Get<Screen>().width, 540);  // an existing screen is kept
  EXPECT_EQ(services.Get<Application>().identifier(), "com.example.test");
  EXPECT_TRUE(services.Get<Network>().isReachable());
  EXPECT_NE(services.Find<Vibration>(), nullptr);
  Random same(42);
  // Both generators make their first draw here, so an earlier draw from the service would break
  // the match. The wide range makes equal numbers by chance very unlikely.
  EXPECT_EQ(services.Get<Random>().Range(0, 1 << 30), same.Range(0, 1 << 30));
}

}  // namespace
}  // namespace engine
