#include "engine/prefs/prefs_value.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(PrefValueToJson, KeepsTheTypeAndWritesFloatsWithTheirShortestDigits) {
  const struct {
    PrefValue value;
    const char* json;
  } cases[] = {
      {7, "7"},
      {-2147483647 - 1, "-2147483648"},
      {0.1f, "0.1"},  // not the double 0.10000000149011612
      {1.0f, "1.0"},  // still reads as a float, not as the integer 1
      {-3.25e-7f, "-3.25e-07"},
      {std::numeric_limits<float>::infinity(), "null"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {std::string("current level"), "\"current level\""},
      {std::string(), "\"\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToJson(c.value).dump(), c.json);
  }
}

}  // namespace
}  // namespace engine
