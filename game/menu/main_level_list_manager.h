#pragma once
// The main menu's level list: one button per level of its level settings, numbered from 1, built
// under `buttonsParrent` once before the first frame. Levels past the saved "openLevels" are
// locked: the button is not interactable and shows its lock. Pressing an open level saves it as
// the current level and loads the game scene, which plays it.
//
// Each copy is named "LevelButton" and its number. Level button template: the first text in its hierarchy and the first text under its child 0
// show the number (they may be the same text); child 1 is the lock, shown only while locked.

#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/prefab.h"
#include "engine/ui/button.h"
#include "game/state/game_settings.h"

namespace game {

class MainLevelListManager : public engine::Component {
 public:
  // Settings.
  const GameLevelSettings* m_levelSettings = nullptr;  ///< one button per entry of game_levels
  engine::Handle<engine::Object> buttonsParrent;       ///< holds the level buttons
  engine::Prefab levelButtonPrefab;

  // Run-time state.
  int curentLevel = 1;  ///< levels open when the list was built: saved "openLevels"
  std::vector<engine::Handle<engine::Button>> levelListButton;  ///< button n is element n - 1

  /// Builds the list and locks the levels past "openLevels".
  void Start() override;

  /// A level button: saves "current level" = `level` and loads the game scene.
  void startLevels(int level);

 private:
  void SetupButtons();
};

}  // namespace game
