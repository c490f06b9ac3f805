/*
 * Sorts each kind of item into owned and locked indices by asking saved progress for every index.
 * The number of pictures sets how many items are asked about.
 */
#include "game/shop/unlock_items_data.h"

#include "engine/base/log.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

/// Splits the indices 0 … count−1 by their saved unlock status, both lists ascending.
void Split(std::size_t count, int (*status)(int), std::vector<int>& unlocked, std::vector<int>& locked) {
  // Clearing first lets a rebuild replace the old lists instead of appending duplicates.
  unlocked.clear();
  locked.clear();
  // Statuses 1, 0, 1 give unlocked {0, 2} and locked {1}.
  for (int index = 0; index < static_cast<int>(count); ++index) (status(index) == 1 ? unlocked : locked).push_back(index);
}

}  // namespace

void UnlockItemsData::Loaded() {
  engine::Log::Info("Data Awake Called");
  AddUnlockData();
  engine::Log::Info("Data OnEnable Called");
}

void UnlockItemsData::AddUnlockData() {
  Split(carSprites.size(), &PreferenceManager::GetUnlockStatusCar, unlockedCarIndices, lockedCarIndices);
  Split(pageSprites.size(), &PreferenceManager::GetUnlockStatusPage, unlockedPageIndices, lockedPageIndices);
  Split(lineSprites.size(), &PreferenceManager::GetUnlockStatusLine, unlockedLineIndices, lockedLineIndices);
}

}  // namespace game
