/*
 * Start clones the button template once per level, attaches the press handler and collects the
 * buttons; SetupButtons then numbers and locks them by their place in that list. The open count is
 * read only there, so a later change to the saved value does not unlock a button already built.
 */
#include "game/menu/main_level_list_manager.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/ui/text.h"
#include "game/state/game_scene.h"
#include "game/state/preference_manager.h"
#include "game/menu/scean_loader.h"
#include "game/shell/shell_actions.h"

namespace game {
namespace {

void SetNumber(engine::Object& holder, const std::string& number) {
  if (auto* label = holder.GetComponentInChildren<engine::Text>(true)) label->text = number;
}

}  // namespace

void MainLevelListManager::Start() {
  levelListButton.clear();
  engine::Object* parent = buttonsParrent.get();
  if (!m_levelSettings || !parent) return;
  for (std::size_t i = 0; i < m_levelSettings->game_levels.size(); ++i) {
    engine::Object& copy = engine::Instantiate(levelButtonPrefab, *parent);
    auto* button = copy.GetComponent<engine::Button>();
    if (!button) continue;
    const int level = static_cast<int>(i) + 1;
    // The level is captured by value because the loop is long over when a press comes. The handle
    // is looked up at press time, so a press after this list is gone does nothing.
    button->AddListener([self = engine::Handle<MainLevelListManager>(this), level] {
      if (MainLevelListManager* list = self.get()) list->startLevels(level);
    });
    levelListButton.emplace_back(*button);
  }
  SetupButtons();
}

void MainLevelListManager::startLevels(int level) {
  // Saved before the load is requested, because the game scene takes its level from this saved
  // value.
  PreferenceManager::SetCurrentLevel(level);
  PlayClick();
  if (SceanLoader* loader = SceanLoader::instance.get()) loader->LoadScean(kGameSceneBuildIndex);
}

void MainLevelListManager::SetupButtons() {
  // With nothing saved yet the default of 1 leaves just level 1 open.
  curentLevel = PreferenceManager::GetInt(PreferenceManager::kOpenLevels, 1);
  for (std::size_t i = 0; i < levelListButton.size(); ++i) {
    engine::Button* button = levelListButton[i].get();
    if (!button) continue;
    engine::Object& object = button->gameObject();
    const int number = static_cast<int>(i) + 1;
    object.SetName("LevelButton" + std::to_string(number));  // scripts press levels by name
    SetNumber(object, std::to_string(number));
    if (object.childCount() > 0) SetNumber(object.child(0), std::to_string(number));
    // The bound is inclusive: with 3 levels open, button 3 can be pressed and button 4 is the
    // first locked one.
    const bool locked = number > curentLevel;
    // Interactable is only ever switched off here, so an open button keeps the template's value;
    // the lock child below is set both ways.
    if (locked) button->interactable = false;
    if (object.childCount() > 1) object.child(1).SetActive(locked);
  }
  engine::Log::Info("Level list: " + std::to_string(levelListButton.size()) + " levels, " +
                    std::to_string(curentLevel) + " open");
}

}  // namespace game
