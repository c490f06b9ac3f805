/*
 * Checks that Random repeats its sequence for a given seed and keeps to its ranges. Integer ranges
 * leave out their upper end, while float ranges may touch it. Fixed seeds make each run draw the
 * same numbers, so the tests that sample do not fail now and then.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so each call carries on where the last one stopped.
std::vector<int> Draws(Random& random, int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Range(0, 1000));
  return draws;
}

TEST(Random, TheSameSeedRepeatsTheSameSequence) {
  Random first(7), second(7), other(8);
  const auto sequence = Draws(first, 50);
  EXPECT_EQ(sequence, Draws(second, 50));
  EXPECT_NE(sequence, Draws(other, 50));

  // first has already made 50 draws, so seeding must start the sequence over.
  first.Seed(7);
  EXPECT_EQ(Draws(first, 50), sequence);
}

TEST(Random, DefaultSeedIsOne) {
  Random implicit, explicitOne(1);
  EXPECT_EQ(Draws(implicit, 20), Draws(explicitOne, 20));
}

TEST(Random, IntegerRangeIsHalfOpenAndReachesEveryValue) {
  const struct {
    int min, max;
  } cases[] = {{0, 2}, {1, 101}, {-3, 4}, {5, 6}};
  Random random(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << ")");
    std::set<int> seen;
    // The widest case has 100 values, so 5000 draws give each about 50 chances to turn up.
    for (int i = 0; i < 5000; ++i) {
      const int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
  }
}

TEST(Random, EmptyOrReversedIntegerRangeAnswersItsMinimum) {
  Random random;
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(9, 2), 9);
}

TEST(Random, WidestIntegerRangeStaysInBounds) {
  Random random;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 4294967295, does not fit in an int. The lower bound needs no check,
    // as no int is below INT_MIN.
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
}

TEST(Random, FloatsStayWithinTheirBounds) {
  Random random(11);
  for (int i = 0; i < 10000; ++i) {
    const float unit = random.Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
    const float ranged = random.Range(-2.0f, 3.0f);
    ASSERT_GE(ranged, -2.0f);
    // The upper end is allowed, because scaling a number just below 1 can round up to it.
    ASSERT_LE(ranged, 3.0f);
  }
}

}  // namespace
}  // namespace engine
