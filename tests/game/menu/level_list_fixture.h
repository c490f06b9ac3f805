#pragma once
// A menu scene with the level list of `levels` entries under a grid, its scene loader, and an
// empty game scene at build index 1 — the smallest menu that starts levels.

#include <string>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/state/game_settings.h"
#include "game/menu/main_level_list_manager.h"
#include "game/menu/scean_loader.h"
#include "tests/game/shell/shell_engine.h"

namespace game::testing {

/// A level button as the template contract has it: a number on child 0, a lock on child 1.
inline engine::Prefab TestLevelButton() {
  return engine::Prefab("LevelButton", [](engine::Object& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::UiImage>();
    root.AddComponent<engine::Button>();
    root.CreateChild("Number").AddComponent<engine::Text>();
    root.CreateChild("Lock");
  });
}

class LevelListTest : public ::testing::Test {
 protected:
  void StartMenu(int levels) {
    settings_.game_levels.resize(static_cast<std::size_t>(levels));
    shell_.Start({{"MainMenu",
                   [this](engine::Scene& scene) {
                     scene.CreateObject("SceanLoader").AddComponent<SceanLoader>();
                     auto& list = scene.CreateObject("LevelList").AddComponent<MainLevelListManager>();
                     list.m_levelSettings = &settings_;
                     list.buttonsParrent = scene.CreateObject("Grid").AddComponent<engine::RectTransform>().gameObject();
                     list.levelButtonPrefab = TestLevelButton();
                     Build(scene);
                   }},
                  {"gameScene", [](engine::Scene&) {}}});
    shell_.RunFor(ShellEngine::kFrame);
  }
  /// More for the menu scene, after the list.
  virtual void Build(engine::Scene& /*scene*/) {}

  MainLevelListManager& list() { return *shell_.scene().Find("LevelList")->GetComponent<MainLevelListManager>(); }
  engine::Button& button(int level) { return *list().levelListButton[static_cast<std::size_t>(level - 1)]; }

  GameLevelSettings settings_;
  ShellEngine shell_;
};

}  // namespace game::testing
