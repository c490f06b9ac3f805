#include "game/state/store_watch.h"

#include "game/state/preference_manager.h"

namespace game {

bool StoreWatch::Changed() {
  const std::uint64_t revision = PreferenceManager::StoreRevision();
  if (seen_ == revision) return false;
  seen_ = revision;
  return true;
}

}  // namespace game
