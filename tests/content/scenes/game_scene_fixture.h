#pragma once
// The game scene at level 1 on a small headless screen, as `inkroad play --level 1` starts it,
// run frame by frame.

#include <string>

#include <gtest/gtest.h>

#include "content/inkroad_game.h"
#include "content/scenes/scenes.h"
#include "engine/base/log.h"
#include "engine/headless/engine_setup.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "game/flow/game_scne_manager.h"
#include "game/state/constants.h"
#include "tests/support/temp_dir.h"

namespace game::content::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    Constants::Reset();
    engine::EngineSetup setup;
    setup.dataDir = dataDir_.path();
    setup.size = {540, 1110};
    engine::InstallEngine(engine_, setup);
    game_.PrepareLevel(engine_, 1);
    scenes_ = engine::Log::Listen([this](const nlohmann::json& event) {
      if (event["ev"] == "scene") ++sceneLoads_;
    });
  }

  /// Starts the game scene and runs its first tenth of a second.
  void Start() {
    engine::LoadFirstScene(engine_, game_.BuildList(), kGameScene);
    Run(0.1f);
  }
  void Run(float seconds) {
    for (float run = 0.0f; run < seconds - 1e-4f; run += kFrame) engine_.RunFrame(kFrame);
  }
  engine::Scene& scene() { return *engine_.scenes().activeScene(); }
  game::Game_scneManager& manager() { return *game::Game_scneManager::instance; }
  /// Presses the active, interactable button of this name, as a script's `tap` does.
  void Tap(const std::string& name) {
    engine::Button* button = engine::FindActiveButton(engine_.world(), name);
    ASSERT_NE(button, nullptr) << name << " is not there to tap";
    button->Press();
  }
  /// A key pressed and released, as a script's `key NAME` does, and the frame that reads it.
  void Key(const std::string& name) {
    engine_.services().Get<engine::Input>().InjectKeyPress(name);
    Run(kFrame);
  }
  bool Shown(const char* name) { return scene().Find(name) != nullptr; }
  engine::Rgba8 PixelAt(int x, int y) {
    auto& render = engine_.services().Get<engine::RenderSystem>();
    render.DrawScreenOnce();
    engine_.RunFrame(kFrame);
    return render.ReadScreen().At(x, y);
  }

  engine::testing::TempDir dataDir_;
  engine::Engine engine_;
  InkroadGame game_{INKROAD_CONTENT_DIR};
  engine::Log::Subscription scenes_;
  int sceneLoads_ = 0;
};

}  // namespace game::content::testing
