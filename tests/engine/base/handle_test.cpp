// Handles read as absent once their target is gone, and never reach a newer occupant of its slot.

#include "engine/base/handle.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Thing : Tracked {
  int value = 0;
};
struct Special : Thing {};

TEST(Handle, ReadsTheTargetWhileItLivesAndAbsentAfter) {
  Handle<Thing> handle;
  EXPECT_FALSE(handle);
  {
    Thing thing;
    thing.value = 7;
    handle = &thing;
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->value, 7);
    EXPECT_EQ(handle.get(), &thing);
  }
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
}

TEST(Handle, StaleHandleDoesNotResolveToALaterObjectInTheSameSlot) {
  auto first = std::make_unique<Thing>();
  const Handle<Thing> stale(first.get());
  const TrackedId oldId = first->trackedId();
  first.reset();
  // Reuse slots many times over; none of the newcomers may answer to the old handle.
  std::vector<std::unique_ptr<Thing>> newcomers;
  for (int i = 0; i < 8; ++i) newcomers.push_back(std::make_unique<Thing>());
  EXPECT_FALSE(stale);
  for (const auto& newcomer : newcomers) EXPECT_NE(newcomer->trackedId(), oldId);
}

TEST(Handle, ConvertsToABaseTypeAndComparesByTarget) {
  Special special;
  const Handle<Special> derived(special);
  const Handle<Thing> base = derived;
  EXPECT_EQ(base.get(), &special);
  EXPECT_TRUE(base == Handle<Thing>(&special));
  EXPECT_FALSE(base == Handle<Thing>());
  Handle<Thing> cleared = base;
  cleared.reset();
  EXPECT_FALSE(cleared);
  EXPECT_TRUE(base) << "reset clears only that handle";
}

TEST(Handle, DefaultAndNullIdsResolveToNothing) {
  EXPECT_EQ(Tracked::Resolve(TrackedId{}), nullptr);
  EXPECT_EQ(Tracked::Resolve(TrackedId{1u << 30, 1}), nullptr) << "a slot never handed out";
  EXPECT_FALSE(Handle<Thing>(nullptr));
}

}  // namespace
}  // namespace engine
