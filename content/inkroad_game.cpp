#include "content/inkroad_game.h"

#include <algorithm>

#include "content/scenes/scenes.h"
#include "game/core/preference_manager.h"

namespace game::content {

std::vector<engine::SceneDefinition> InkroadGame::BuildList() const { return content::BuildList(); }

int InkroadGame::LevelCount() const { return 0; }  // no level is authored yet

std::string InkroadGame::LevelScene() const { return kGameScene; }

void InkroadGame::PrepareLevel(engine::Engine& /*engine*/, int level) const {
  // The game's own store facade, on the running engine: what the splash leaves behind for a
  // player who agreed to the privacy notice.
  PreferenceManager::SetPrivacyPolicyStatus();
  PreferenceManager::SetUnlockStatusCar(0);
  PreferenceManager::SetUnlockStatusLine(0);
  PreferenceManager::SetSelectedLine(0);
  PreferenceManager::SetUnlockStatusPage(0);
  PreferenceManager::SetSelectedPage(0);
  PreferenceManager::SetCurrentLevel(level);
  // A player at level N has reached it.
  PreferenceManager::SetMaxLevel(std::max(level, PreferenceManager::GetMaxLevel()));
}

std::vector<engine::Vec2> InkroadGame::HintStroke(engine::Engine& /*engine*/) const { return {}; }

}  // namespace game::content
