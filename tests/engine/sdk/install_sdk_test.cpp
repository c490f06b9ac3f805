/*
 * Checks how ad modes given as text reach the two ad networks. InstallSdk reads them while setting
 * up the services, so a bad mode ends in an exception with PrimaryAds not registered.
 * ChangeAdModes later applies the same kind of text to networks that are already running, and a
 * network the text leaves out keeps its mode.
 */
#include "engine/sdk/install_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sdk/ad_network.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace engine {
namespace {

TEST(InstallSdk, BadAdModesAreAnErrorNamingTheOptionAndRegisterNothing) {
  const testing::TempDir dir;
  Engine engine;
  SdkOptions options;
  options.dataDir = dir.path();
  options.ads = "primary=fill,secondary=maybe";
  try {
    InstallSdk(engine, options);
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), ::testing::StartsWith("--ads: bad ad modes"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("unknown mode \"maybe\" for secondary"));
  }
  EXPECT_EQ(engine.services().Find<PrimaryAds>(), nullptr);
}

TEST(InstallSdk, TheNetworksStartInTheGivenModesAndChangeAtRunTime) {
  SdkOptions options;
  options.ads = "primary=nofill,secondary=offline";
  testing::SdkEngine sdk(options);
  PrimaryAds& primary = sdk.Get<PrimaryAds>();
  SecondaryAds& secondary = sdk.Get<SecondaryAds>();
  EXPECT_EQ(primary.fill(), AdFill::NoFill);
  EXPECT_EQ(secondary.fill(), AdFill::Offline);

  ChangeAdModes(sdk.engine.services(), "secondary=fill");
  EXPECT_EQ(primary.fill(), AdFill::NoFill);
  EXPECT_EQ(secondary.fill(), AdFill::Fill);
  // A refused change leaves the network as it was, so the check after this one still finds NoFill.
  EXPECT_THROW(ChangeAdModes(sdk.engine.services(), "primary=sometimes"), std::invalid_argument);
  EXPECT_EQ(primary.fill(), AdFill::NoFill);
}

}  // namespace
}  // namespace engine
