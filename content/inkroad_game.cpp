#include "content/inkroad_game.h"

#include <algorithm>

#include "content/scenes/scenes.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"

namespace game::content {

std::vector<engine::SceneDefinition> InkroadGame::BuildList() const { return content::BuildList(); }

std::string InkroadGame::LevelScene() const { return kGameScene; }

void InkroadGame::PrepareLevel(engine::Engine& engine, int level) const {
  engine::PrefsStore& store = engine.services().Get<engine::PrefsStore>();
  // What the splash leaves behind for a player who agreed to the privacy notice.
  store.SetInt("PrivacyStatus", 1);
  store.SetInt("UnlockStatusCar0", 1);
  store.SetInt("UnlockStatusLine0", 1);
  store.SetInt("SelectedLine", 0);
  store.SetInt("UnlockStatusPage0", 1);
  store.SetInt("SelectedPage", 0);
  store.SetInt("current level", level);
  // A player at level N has reached it.
  store.SetInt("openLevels", std::max(level, store.GetInt("openLevels", 1)));
}

std::vector<engine::Vec2> InkroadGame::HintStroke(engine::Engine& /*engine*/) const { return {}; }

}  // namespace game::content
