/*
 * Turns the saved level number into a playable level and moves progress on after a win.
 * LevelGeneration picks the level from the settings, writes the labels, instantiates the prefab
 * with the selected car at its start point, and later shows or hides the level's hint.
 * LevelGenerator shares the list lookup and the saved current level, but only fills in its fields
 * and labels and places nothing. Both keep the level number read in Start, counted from 1, and use
 * it when the win is reported.
 */
#include "game/flow/level_generation.h"

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "engine/platform/random.h"
#include "engine/runtime/engine.h"
#include "game/flow/game_scne_manager.h"
#include "game/services/constant.h"
#include "game/state/preference_manager.h"
#include "game/vehicles/car_controler.h"

namespace game {
namespace {

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.get()) shown->text = text;
}

// A store with no current level yet reads as level 1.
int CurrentLevel() { return PreferenceManager::GetInt(PreferenceManager::kCurrentLevel, 1); }

}  // namespace

// Wraps level numbers around the list: with 100 levels, 1 gives 0, 100 gives 99 and 101 gives 0
// again. Numbers below 1 count as 1. `count` must not be zero, since it is the divisor.
std::size_t LevelGeneration::LevelListIndex(int levelNumber, std::size_t count) {
  const auto number = static_cast<std::size_t>(levelNumber < 1 ? 1 : levelNumber);
  return (number - 1) % count;
}

void LevelGeneration::Awake() {
  if (engine::ClaimSingleInstance(instance, *this)) current = this;
}

void LevelGeneration::Start() {
  allLevels = gameLevelSettings->game_levels;
  int index = CurrentLevel();
  if (index < 2) index = 1;
  // Despite its name this is a level number from 1, not a list position. It must be set before the
  // two calls below, which depend on it.
  currentLevelIndex = index;
  currentLevel = allLevels[LevelListIndex(currentLevelIndex, allLevels.size())];
  setupUiText(currentLevelIndex);
  GenerateLevel();
}

void LevelGeneration::setupUiText(int levelnumber) {
  int shown = levelnumber;
  const int levelNumber = PreferenceManager::GetLevelNumber();
  // The stored level number runs one ahead of the level being played, so 102 is shown as "LEVEL
  // 101". Past that point the current level is a random pick, and the label follows the running
  // number instead.
  if (levelNumber > 101) shown = levelNumber - 1;
  Constant::MissionOrLevelStartedEventLog("Game", shown);
  const std::string label = "LEVEL " + std::to_string(shown);
  SetLabel(startLevelPanelTxt, label);
  SetLabel(levletextmainview, label);
}

void LevelGeneration::GenerateLevel() {
  if (currentLevelIndex == 0) currentLevelIndex = 1;
  const auto& levels = gameLevelSettings->game_levels;
  engine::Object& placed = engine::Instantiate(levels[LevelListIndex(currentLevelIndex, levels.size())].levelPrefab,
                                               gameObject());
  level = placed;
  // Level prefabs rely on child order: child 0 is the start point, which becomes the car's parent,
  // and child 1 is the hint that HintActive shows.
  startingPoint = placed.child(0);
  const auto& cars = m__gameSettings->shopCarsList;
  int selected = PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0);
  if (selected < 0 || selected >= static_cast<int>(cars.size())) selected = 0;  // a car no longer in the list
  engine::Object& car = engine::Instantiate(cars[static_cast<std::size_t>(selected)].carPrefab, placed.child(0));
  if (auto* controler = car.GetComponent<CarControler>()) {
    if (PlayerControl* driver = controler->playerControl.get()) driver->AnimatorReset();
  }
}

void LevelGeneration::winlevelUpdateValues() {
  Constant::MissionOrLevelCompletedEventLog("Game", currentLevelIndex);
  const int maxLevel = m__gameSettings->MaxLevel;
  // Past the last level, play goes on with random ones. With MaxLevel 100, winning level 99 stores
  // current 100 and number 101; winning level 100 then finds 101 above 100 and draws a random
  // level.
  if (PreferenceManager::GetLevelNumber() > maxLevel) {
    RandomLevelUpdate();
    engine::Log::Info("Level number changed called");
    return;
  }
  // Read from the store, not from currentLevelIndex, so a second call for the same win would
  // advance again.
  const int c = CurrentLevel();
  if (currentLevelIndex >= maxLevel) return;
  PreferenceManager::SetCurrentLevel(c + 1);
  PreferenceManager::SetLevelNumber(c + 2);
  // The open count only rises here: winning level 3 with 10 open leaves it at 10.
  if (PreferenceManager::GetInt(PreferenceManager::kOpenLevels, 0) < c + 1) PreferenceManager::SetMaxLevel(c + 1);
}

// Raises the open count but leaves the current level alone, unlike winlevelUpdateValues. The index
// is logged a second time only when the count rose.
void LevelGeneration::winLevelUpdate() {
  auto logIndex = [this] {
    engine::Log::Info("currentLevelIndex : " + std::to_string(currentLevelIndex));
    engine::Log::Info("currentLevel : " + currentLevel.level_name);
  };
  Constant::MissionOrLevelCompletedEventLog("Game", currentLevelIndex);
  logIndex();
  if (currentLevelIndex >= m__gameSettings->MaxLevel) return;
  if (PreferenceManager::GetInt(PreferenceManager::kOpenLevels, 0) < currentLevelIndex + 1) {
    PreferenceManager::SetMaxLevel(currentLevelIndex + 1);
    logIndex();
  }
}

void LevelGeneration::RandomLevelUpdate() {
  PreferenceManager::SetCurrentLevel(services().Get<engine::Random>().Range(1, 101));
  // The running number climbs by one per win whatever level was drawn, which keeps the shown label
  // increasing.
  const int shownNext = PreferenceManager::GetLevelNumber() + 1;
  PreferenceManager::SetLevelNumber(shownNext);
  engine::Log::Info("Level up : " + std::to_string(shownNext));
}

void LevelGeneration::SetHintControlActive(bool active) {
  Game_scneManager* manager = Game_scneManager::instance.get();
  engine::Button* button = manager ? manager->hintButton.get() : nullptr;
  // The button's parent is switched, not the button, since the parent holds the whole visible
  // control.
  if (button && button->gameObject().parent()) button->gameObject().parent()->SetActive(active);
}

void LevelGeneration::HintActive() {
  if (engine::Object* placed = level.get()) placed->child(1).SetActive(true);
  SetHintControlActive(false);
}

// Hides the hint and its control alike, so the control does not come back through this call.
void LevelGeneration::HintInActive() {
  if (engine::Object* placed = level.get()) placed->child(1).SetActive(false);
  SetHintControlActive(false);
}

void LevelGeneration::uiItemsStatus(bool status) {
  for (const auto& item : uiItems) {
    if (engine::Object* object = item.get()) object->SetActive(status);
  }
}

// Claims its own instance but, unlike LevelGeneration, does not set `current`.
void LevelGenerator::Awake() { engine::ClaimSingleInstance(instance, *this); }

void LevelGenerator::Start() {
  // The screen is portrait on every platform we run on; there is no orientation to force.
  allLevels = gameLevelSettings->game_levels;
  prefabsBasedOnColor = gameLevelSettings->prefabs_based_onColor;
  const int k = CurrentLevel();
  currentLevel = allLevels[LevelGeneration::LevelListIndex(k, allLevels.size())];
  currentLevelIndex = k;
  Constant::MissionOrLevelStartedEventLog("Game", k);
  const std::string label = "Level" + std::to_string(k);
  SetLabel(startLevelPanelTxt, label);
  SetLabel(levletextmainview, label);
  SetLabel(leveltext_winPanel, label);
}

void LevelGenerator::winlevelUpdateValues() {
  Constant::MissionOrLevelCompletedEventLog("Game", currentLevelIndex);
  // Counts from the number read in Start, so a repeated call writes the same values again.
  PreferenceManager::SetCurrentLevel(currentLevelIndex + 1);
  PreferenceManager::SetMaxLevel(currentLevelIndex + 1);
}

}  // namespace game
