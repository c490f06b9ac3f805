/*
 * Saves the chosen level before requesting the scene; with no live loader, only the save happens.
 */
#include "game/menu/level_list_manager.h"

#include "game/state/preference_manager.h"
#include "game/menu/scean_loader.h"

namespace game {

void LevelListManager::startLevels(int LevelIndex) {
  PreferenceManager::SetCurrentLevel(LevelIndex);
  if (SceanLoader* loader = SceanLoader::instance.get()) loader->LoadScean(kTargetBuildIndex);
}

}  // namespace game
