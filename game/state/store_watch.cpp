/*
 * Remembers the last revision seen and reports a change whenever the process-wide newest one
 * differs.
 */
#include "game/state/store_watch.h"

#include "engine/prefs/prefs_store.h"

namespace game {

bool StoreWatch::Changed() {
  const std::uint64_t revision = engine::PrefsStore::latestRevision();
  if (seen_ == revision) return false;
  seen_ = revision;
  return true;
}

}  // namespace game
