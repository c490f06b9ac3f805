/*
 * Checks how a text of comma-separated NETWORK=MODE pairs becomes the fill modes of the two ad
 * networks. Each test walks a table of cases: the first compares the modes read, the second
 * expects an exception that quotes the whole input and names the part at fault.
 */
#include "engine/sdk/ad_modes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Pairs may come in either order, and a network left out keeps its mode from the base. A default
// base means Fill for both: "primary=nofill" on it gives NoFill and Fill.
TEST(ReadAdModes, ReadsEachNetworksModeAndKeepsTheOthersFromTheBase) {
  const AdModes offlineBoth{AdFill::Offline, AdFill::Offline};
  const struct {
    const char* text;
    AdModes base;
    AdModes expected;
  } cases[] = {
      {"primary=fill,secondary=fill", offlineBoth, {AdFill::Fill, AdFill::Fill}},
      {"primary=nofill,secondary=offline", {}, {AdFill::NoFill, AdFill::Offline}},
      {"secondary=nofill,primary=offline", {}, {AdFill::Offline, AdFill::NoFill}},
      {"secondary=nofill", offlineBoth, {AdFill::Offline, AdFill::NoFill}},
      {"primary=nofill", {}, {AdFill::NoFill, AdFill::Fill}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadAdModes(c.text, c.base), c.expected);
  }
}

// Names and modes are case-sensitive and a network may be given once. Only a comma separates
// pairs, so in "primary=fill secondary=fill" everything after the first equals sign is read as one
// mode. A trailing comma leaves an empty pair, which is refused too.
TEST(ReadAdModes, RejectsMalformedModesNamingTheBadPart) {
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "no modes given"},
      {"fill,fill", "\"fill\" is not NETWORK=MODE"},
      {"primary=full", "unknown mode \"full\" for primary"},
      {"primary=", "unknown mode \"\" for primary"},
      {"primary=fill,secondary=FILL", "unknown mode \"FILL\" for secondary"},
      {"tertiary=fill", "unknown network \"tertiary\""},
      {"primary=fill,primary=nofill", "primary given twice"},
      {"primary=fill,", "\"\" is not NETWORK=MODE"},
      {"primary=fill secondary=fill", "unknown mode \"fill secondary=fill\" for primary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadAdModes(c.text);
      // Reached only when nothing was thrown, since the catch below would otherwise take over.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string("bad ad modes \"") + c.text + "\""));
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.problem));
    }
  }
}

}  // namespace
}  // namespace engine
