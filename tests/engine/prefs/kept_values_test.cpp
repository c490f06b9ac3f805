/*
 * Checks ProblemWith, which answers with an explanation when a value has the wrong type or range
 * for its key and with empty text when it is fine. The keys and their rules come from FewKeys, and
 * a key it does not know may hold anything.
 */
#include "engine/prefs/kept_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

struct Checked {
  const char* key;
  PrefValue value;
  const char* problem;  ///< part of the answer; "" when the value is one the game could keep
};

TEST(KeptValues, AValueIsOfTheKeysTypeAndWithinItsRange) {
  // 2147483640 would become 2147483648 as a float, above the largest int. NaN is neither below 0
  // nor above 1, so two plain comparisons would let it through.
  const Checked rows[] = {
      {"KeyCount", 3, ""},
      {"CoinsCount", std::numeric_limits<int>::max() - 7, ""},  // exact, not rounded to a float
      {"LastFilledAmount", 0.5f, ""},
      {"somebody else's key", std::string("anything"), ""},
      {"KeyCount", 4, "the game keeps only values from 0 to 3 under \"KeyCount\""},
      {"CoinsCount", -1, "the game keeps only values of 0 or more under \"CoinsCount\""},
      {"LastFilledAmount", std::numeric_limits<float>::quiet_NaN(), "only values from 0 to 1"},
      {"KeyCount", 2.0f, "the game keeps an integer under \"KeyCount\", not a float"},
      {"LastFilledAmount", std::string("full"), "keeps a float (a number with a decimal point) under"},
  };
  const testing::FewKeys kept;
  for (const Checked& row : rows) {
    const std::string problem = ProblemWith(kept, row.key, row.value);
    SCOPED_TRACE(row.key + (": " + ToJson(row.value).dump()));
    // An empty text is found in any string, so good values need an exact comparison.
    if (std::string(row.problem).empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
    }
  }
}

}  // namespace
}  // namespace engine
