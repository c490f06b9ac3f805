#pragma once
// A level starter for buttons that carry a fixed level number: it saves that level as the
// current one and has the scene loader load build index 2.

#include "engine/object/component.h"

namespace game {

class LevelListManager : public engine::Component {
 public:
  static constexpr int kTargetBuildIndex = 2;

  /// Saves "current level" = `LevelIndex` and loads build index 2 through the scene loader.
  void startLevels(int LevelIndex);
};

}  // namespace game
