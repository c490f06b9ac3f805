/*
 * Answers a runner's questions about the game from the loaded configuration, the stored
 * preferences and the level placed in the running scene. Level numbers count from 1 here, while
 * the lists behind them count from 0. PrepareLevel and HintStroke leave their engine argument
 * unused and go through PreferenceManager and LevelGeneration::instance, so they act on the game
 * that is currently running. CheckLevel stands apart from that and places the level in an engine
 * of its own.
 */
#include "content/inkroad_game.h"

#include <algorithm>

#include "content/scenes/hint_parts.h"
#include "content/scenes/scenes.h"
#include "engine/physics/install_physics.h"
#include "engine/runtime/engine.h"
#include "game/flow/level_generation.h"
#include "game/state/preference_manager.h"

namespace game::content {

InkroadGame::InkroadGame(const std::filesystem::path& contentDir)
    : configuration_(LoadGameConfiguration(contentDir)) {}

std::vector<engine::SceneDefinition> InkroadGame::BuildList() const { return content::BuildList(configuration_); }

int InkroadGame::LevelCount() const { return static_cast<int>(configuration_->levels.settings.game_levels.size()); }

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
  // The current level is simply overwritten, but the highest level reached can only rise:
  // preparing level 3 with a maximum of 7 leaves 7, preparing level 9 makes it 9.
  PreferenceManager::SetCurrentLevel(level);
  // A player at level N has reached it.
  PreferenceManager::SetMaxLevel(std::max(level, PreferenceManager::GetMaxLevel()));
}

std::vector<engine::Vec2> InkroadGame::HintStroke(engine::Engine& /*engine*/) const {
  const std::vector<engine::Vec2>* stroke = PlacedHintStroke(*configuration_);
  if (!stroke) return {};
  const engine::Object* placed = LevelGeneration::instance->level.get();
  std::vector<engine::Vec2> world;
  // The stroke is kept in the level's own coordinates, so its points go through the placed root's
  // transform: (1, 2) in a level standing at (10, 0), unturned and unscaled, becomes (11, 2).
  for (const engine::Vec2& point : *stroke) {
    const engine::Vec3 at = placed->transform().TransformPoint({point.x, point.y, 0.0f});
    world.emplace_back(at.x, at.y);
  }
  return world;
}

// Returns the first rule the level breaks, or an empty text when it keeps them all. The order of
// the tests matters: the child count is tested before child(0) and child(1) are touched.
std::string InkroadGame::CheckLevel(int level) const {
  const auto& levels = configuration_->levels.settings.game_levels;
  if (level < 1 || level > static_cast<int>(levels.size())) return "there is no such level";
  engine::Engine engine;
  engine::InstallPhysics(engine);
  engine.scenes().SetBuildList({{"check", {}}});
  engine.scenes().LoadScene("check");
  engine.RunFrame(1.0f / 60.0f);
  engine::Object& placed = engine.scenes().activeScene()->Instantiate(levels[level - 1].levelPrefab);
  if (placed.childCount() < 2) return "it needs a start point and a hint";
  if (placed.child(0).childCount() != 0) return "its start point must be empty: the car goes there";
  if (placed.child(1).activeSelf()) return "its hint must start hidden";
  if (configuration_->levels.files[level - 1]->hintStroke().size() < 2) return "its hint has no stroke";
  bool hasFlag = false;
  // The search starts after the start point and the hint and looks at direct children of the level
  // alone, so a flag nested inside another object does not count.
  for (std::size_t i = 2; i < placed.childCount(); ++i) hasFlag = hasFlag || placed.child(i).CompareTag("Win_Flag");
  if (!hasFlag) return "it has no object tagged \"Win_Flag\"";
  return {};
}

// Null for zero, negative numbers and numbers past the last level; LevelKey then falls back to the
// base class's key and LazyWinsAllowed to an empty list.
const LevelFile* InkroadGame::File(int level) const {
  const auto& files = configuration_->levels.files;
  return level >= 1 && level <= static_cast<int>(files.size()) ? files[level - 1].get() : nullptr;
}

std::string InkroadGame::LevelKey(int level) const {
  const LevelFile* file = File(level);
  return file ? std::filesystem::path(file->file).filename().string() : GameDescription::LevelKey(level);
}

std::vector<std::string> InkroadGame::LazyWinsAllowed(int level) const {
  const LevelFile* file = File(level);
  return file ? file->lazyWins : std::vector<std::string>{};
}

bool InkroadGame::LevelsArePlayable() const {
  // The car drives to the flag: every level is played with its hint stroke and without a line.
  return true;
}

std::optional<engine::PrefValue> InkroadGame::KeptType(std::string_view key) const {
  return PreferenceManager::KeptType(key);
}

std::optional<std::pair<double, double>> InkroadGame::KeptRange(std::string_view key) const {
  return PreferenceManager::KeptRange(key);
}

}  // namespace game::content
