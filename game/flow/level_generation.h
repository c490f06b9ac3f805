#pragma once
// The game scene's level loader: picks the level to play from saved progress, shows its number,
// places the level template with the selected car at its start point, shows or hides the hint,
// and at the win flag advances the saved level counters. Past the last authored level it picks
// levels at random while the shown number keeps counting up.
//
// A saved current level past the authored list (a skip saves "open levels" + 1 unclamped, and
// the random phase draws 1..100 whatever the list holds) plays the authored level it wraps to:
// level n of a list of k plays entry (n - 1) mod k. The shown number and the saved counters stay
// as they are; only the template picked wraps, so the list is never indexed out of range.

#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/text.h"
#include "game/state/game_settings.h"
#include "game/state/level_flow.h"

namespace game {

/// The cars and the line reach it as LevelFlow: replayButton and the four calls marked below are
/// declared there.
class LevelGeneration : public LevelFlow {
 public:
  static inline engine::Handle<LevelGeneration> instance;  ///< the one live loader

  // Settings.
  const GameLevelSettings* gameLevelSettings = nullptr;
  const GeneralGameSettings* m__gameSettings = nullptr;
  engine::Handle<engine::Text> levletextmainview;   ///< level label of the in-game view
  engine::Handle<engine::Text> leveltext_winPanel;  ///< level label of the win panel (not set here)
  engine::Handle<engine::Text> startLevelPanelTxt;  ///< level label of the level-start panel
  std::vector<engine::Handle<engine::Object>> uiItems;  ///< hidden when the player starts drawing

  // Run-time state.
  engine::Handle<engine::Object> startingPoint;  ///< the placed level's child 0; the car goes under it
  std::vector<Level> allLevels;
  Level currentLevel;
  engine::Handle<engine::Object> level;  ///< the placed level
  int currentLevelIndex = 0;             ///< 1-based number of the level being played

  /// Keeps the first live loader (also as LevelFlow::current); a later copy destroys its object.
  void Awake() override;
  void Start() override;

  /// Sets the level labels to "LEVEL " + the shown number and reports the level start.
  void setupUiText(int levelnumber);
  /// Places the level and, under its start point, the selected car.
  void GenerateLevel();
  void winlevelUpdateValues() override;  // LevelFlow
  void winLevelUpdate() override;        // LevelFlow
  /// The random-level step: a random authored level next, the shown number one up.
  void RandomLevelUpdate();
  int getLevelindex() const { return currentLevelIndex; }
  /// Shows the placed level's hint and hides the hint control.
  void HintActive();
  void HintInActive() override;           // LevelFlow
  void uiItemsStatus(bool status) override;  // LevelFlow

  /// The list entry level `levelNumber` plays: wraps past the end of a list of `count`.
  static std::size_t LevelListIndex(int levelNumber, std::size_t count);

 private:
  void SetHintControlActive(bool active);
};

/// The second, lighter loader: only reads the level and sets the labels to "Level" + the number.
class LevelGenerator : public engine::Component {
 public:
  static inline engine::Handle<LevelGenerator> instance;

  const GameLevelSettings* gameLevelSettings = nullptr;
  const GeneralGameSettings* m__gameSettings = nullptr;
  engine::Handle<engine::Text> levletextmainview;
  engine::Handle<engine::Text> leveltext_winPanel;
  engine::Handle<engine::Text> startLevelPanelTxt;
  std::vector<ColorToPrefab> prefabsBasedOnColor;
  engine::Handle<engine::Object> startingPoint;
  std::vector<Level> allLevels;
  float SpawningWaterOffset = 0.0f;
  Level currentLevel;
  engine::Handle<engine::Object> platformParent;
  int currentLevelIndex = 0;

  void Awake() override;
  void Start() override;
  void winlevelUpdateValues();
  int getLevelindex() const { return currentLevelIndex; }
};

}  // namespace game
