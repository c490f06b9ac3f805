/*
 * Checks how the catalogue sorts item indices into locked and unlocked lists from the saved
 * ownership statuses. A test saves statuses, calls AddUnlockData() and compares the lists, which
 * are a snapshot and stay unchanged until the next call.
 */
#include "game/shop/unlock_items_data.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

using Indices = std::vector<int>;

/// A catalogue of five cars, three pages and four line skins over a fresh saved store.
class UnlockItemsDataTest : public ::testing::Test {
 protected:
  UnlockItemsDataTest() {
    // Must be in place before any PreferenceManager call: those calls are static and reach the
    // saved values through this store.
    engine_.services().Emplace<engine::PrefsStore>();
    // The sprites stay empty because only the number of entries matters here. The three sizes
    // differ, so a list built from the wrong kind of item would have the wrong length.
    catalogue_.carSprites.resize(5);
    catalogue_.pageSprites.resize(3);
    catalogue_.lineSprites.resize(4);
  }
  engine::PrefsStore& store() { return engine_.services().Get<engine::PrefsStore>(); }

  engine::Engine engine_;
  UnlockItemsData catalogue_;
};

TEST_F(UnlockItemsDataTest, NothingOwnedLocksEveryIndexInOrder) {
  catalogue_.AddUnlockData();
  EXPECT_EQ(catalogue_.lockedCarIndices, (Indices{0, 1, 2, 3, 4}));
  EXPECT_EQ(catalogue_.lockedPageIndices, (Indices{0, 1, 2}));
  EXPECT_EQ(catalogue_.lockedLineIndices, (Indices{0, 1, 2, 3}));
  EXPECT_TRUE(catalogue_.unlockedCarIndices.empty());
  EXPECT_TRUE(catalogue_.unlockedPageIndices.empty());
  EXPECT_TRUE(catalogue_.unlockedLineIndices.empty());
}

// The second build has to start from empty lists: appending car 3 to the old {0, 4} would give
// neither the ascending order nor the exact contents {0, 3, 4}.
TEST_F(UnlockItemsDataTest, ARebuildMovesANewlyOwnedItemAndKeepsBothListsAscending) {
  PreferenceManager::SetUnlockStatusCar(0);
  PreferenceManager::SetUnlockStatusCar(4);
  catalogue_.AddUnlockData();
  PreferenceManager::SetUnlockStatusCar(3);
  EXPECT_EQ(catalogue_.unlockedCarIndices, (Indices{0, 4})) << "the lists change only at a rebuild";

  catalogue_.AddUnlockData();
  EXPECT_EQ(catalogue_.unlockedCarIndices, (Indices{0, 3, 4}));
  EXPECT_EQ(catalogue_.lockedCarIndices, (Indices{1, 2}));
}

TEST_F(UnlockItemsDataTest, OnlyAStatusOfExactlyOneOwnsAnItem) {
  // Written straight to the store, since the setter takes only an index and cannot save a status
  // such as 2 or -1. Both pages must count as locked, although their keys exist.
  store().SetInt("UnlockStatusPage1", 2);
  store().SetInt("UnlockStatusPage2", -1);
  PreferenceManager::SetUnlockStatusPage(0);
  PreferenceManager::SetUnlockStatusLine(2);
  catalogue_.AddUnlockData();
  EXPECT_EQ(catalogue_.unlockedPageIndices, (Indices{0}));
  EXPECT_EQ(catalogue_.lockedPageIndices, (Indices{1, 2}));
  EXPECT_EQ(catalogue_.unlockedLineIndices, (Indices{2}));
  EXPECT_EQ(catalogue_.lockedLineIndices, (Indices{0, 1, 3}));
}

}  // namespace
}  // namespace game
