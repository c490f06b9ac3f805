#pragma once
// Inkroad as the headless runner and the app see it: its build list, what `--level N` writes
// to the store, and the hint stroke of the placed level.

#include "engine/headless/game_description.h"

namespace game::content {

class InkroadGame : public engine::GameDescription {
 public:
  std::vector<engine::SceneDefinition> BuildList() const override;
  int LevelCount() const override;
  std::string LevelScene() const override;
  /// Consent given, the splash's starting items (car 0, line 0, page 0) owned and selected,
  /// "current level" = N and at least N levels open.
  void PrepareLevel(engine::Engine& engine, int level) const override;
  std::vector<engine::Vec2> HintStroke(engine::Engine& engine) const override;
};

}  // namespace game::content
