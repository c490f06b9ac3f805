#pragma once
// What the headless runner needs to know of a game, and nothing more: its scenes, what
// `--level N` means, and where the placed level's hint stroke lies. The game's content library
// provides one; the runner itself knows nothing of any game.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/prefs/kept_values.h"
#include "engine/scene/scene_manager.h"

namespace engine {

class Engine;

/// Also what the game keeps under its saved keys, which `--set` and the saved store hold to.
class GameDescription : public KeptValues {
 public:
  /// The build list, in build-index order. A plain start loads the first scene.
  virtual std::vector<SceneDefinition> BuildList() const = 0;
  /// How many levels there are, numbered from 1.
  virtual int LevelCount() const = 0;
  /// The scene a `--level` run starts in.
  virtual std::string LevelScene() const = 0;
  /// Writes to the store what `--level N` means before the first scene starts: a returning
  /// player at level N. Called after the store and platform services are installed.
  virtual void PrepareLevel(Engine& engine, int level) const = 0;
  /// The hint stroke of the level placed in the running scene, as world points in drawing
  /// order; empty when no level is placed.
  virtual std::vector<Vec2> HintStroke(Engine& engine) const = 0;
  /// What is wrong with level `level` as authored (its parts and their places), or empty.
  virtual std::string CheckLevel(int level) const = 0;
  /// A name of level `level` that stays when levels are inserted before it or moved (its file's,
  /// say), for whatever is drawn at random for a level. Its number by default.
  virtual std::string LevelKey(int level) const { return std::to_string(level); }
  /// The names of the lazy strokes (see `inkroad verify-levels --lazy`) allowed to win level
  /// `level`: the ones that draw its idea anyway. None by default.
  virtual std::vector<std::string> LazyWinsAllowed(int level) const {
    (void)level;
    return {};
  }
  /// True once a level can be played to its end headless: verify-levels then also plays each
  /// level with its hint stroke (it must win) and without a line (it must not).
  virtual bool LevelsArePlayable() const = 0;
};

}  // namespace engine
