#pragma once
// Inkroad as the headless runner and the app see it: its build list, what `--level N` writes
// to the store, the hint stroke of the placed level, and how a level is checked.

#include <memory>

#include "content/game_configuration.h"
#include "engine/headless/game_description.h"

namespace game::content {

class InkroadGame : public engine::GameDescription {
 public:
  /// The game with the configuration read from `contentDir`; a game::ContentError when the
  /// content cannot be used.
  explicit InkroadGame(const std::filesystem::path& contentDir);

  std::vector<engine::SceneDefinition> BuildList() const override;
  int LevelCount() const override;
  std::string LevelScene() const override;
  /// Consent given, the splash's starting items (car 0, line 0, page 0) owned and selected,
  /// "current level" = N and at least N levels open.
  void PrepareLevel(engine::Engine& engine, int level) const override;
  std::vector<engine::Vec2> HintStroke(engine::Engine& engine) const override;
  std::string CheckLevel(int level) const override;
  /// The level file's name ("007.json").
  std::string LevelKey(int level) const override;
  /// The level file's "lazyWins".
  std::vector<std::string> LazyWinsAllowed(int level) const override;
  bool LevelsArePlayable() const override;
  std::optional<engine::PrefValue> KeptType(std::string_view key) const override;
  std::optional<std::pair<double, double>> KeptRange(std::string_view key) const override;

  const GameConfiguration& configuration() const { return *configuration_; }

 private:
  /// The file of level `level`, or null outside the list.
  const LevelFile* File(int level) const;

  std::shared_ptr<const GameConfiguration> configuration_;
};

}  // namespace game::content
