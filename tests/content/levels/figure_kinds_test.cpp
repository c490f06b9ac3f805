// Levels with the enemy car and stick figures, played as the game plays them: the enemy car
// waits for the player's line, the figures show what became of the car, and a bad setting is an
// error naming the file and the place.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/inkroad_game.h"
#include "content/levels/level_catalogue.h"
#include "content/scenes/scenes.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/headless/engine_setup.h"
#include "engine/headless/script_player.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/runtime/engine.h"
#include "game/flow/game_scne_manager.h"
#include "game/state/constants.h"
#include "game/vehicles/car_controler.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/character_controller.h"
#include "game/vehicles/other_cars_controller.h"
#include "tests/content/levels/level_elements_fixture.h"
#include "tests/support/temp_dir.h"

namespace game::content {
namespace {

// The step of every frame here; Run counts its seconds in these steps.
constexpr float kFrame = 1.0f / 60.0f;

/// The game's content with one level of our own, `level.json`: flat ground from x = -16 to 16,
/// the car starting on the left, the flag at x = 12, a hint stroke that only lies on the ground
/// behind the car, and `objects` added.
class FigureLevelTest : public ::testing::Test {
 protected:
  // The copy has to come first: it would fail on a file that is already there, and the level list
  // written last must replace the copied one. The list then holds a single level, so level 1 is
  // ours.
  FigureLevelTest() {
    const std::filesystem::path content(INKROAD_CONTENT_DIR);
    std::filesystem::copy(content / "config", dir_.path() / "config");
    std::filesystem::create_directories(dir_.path() / "levels");
    nlohmann::json config = nlohmann::json::parse(std::ifstream(content / "config" / "game_level_settings.json"));
    config["game_levels"] = {{{"level_name", "Figures"}, {"levelPrefab", "level.json"}}};
    std::ofstream(dir_.path() / "config" / "game_level_settings.json") << config.dump();
  }
  // The four fixed objects take indices 0 to 3, so the first of `objects` is $.objects[4] in error
  // messages. The fixed text ends in a comma, so `objects` must hold at least one object. The
  // stream is a temporary that closes at the end of the statement, so the file is complete when
  // the game reads it.
  void WriteLevel(const std::string& objects) {
    std::ofstream(dir_.path() / "levels" / "level.json") << R"({"name": "Figures", "objects": [
      {"name": "StartPoint", "position": [-11, 1.5]},
      {"name": "Hint", "stroke": [[-15.5, 0.3], [-15, 0.3], [-14.5, 0.3], [-14, 0.3]]},
      {"name": "Ground", "tag": "Ground", "shape": {"polygon": [[-16, 0], [-16, -4], [16, -4], [16, 0]]}},
      {"name": "Flag", "tag": "Win_Flag", "prefab": "winFlag", "position": [12, 0]},)"
                                                           << objects << "]}";
  }
  // Needs only the written folder; the engine and the game are not started.
  std::string ReadError() { return CatalogueError(dir_.path()); }
  /// Starts the game at the level, as `inkroad play --level 1` does.
  void Start() {
    // Constants is static and outlives a test. A levelComplete left set by an earlier level would
    // make Run record a win on its first frame. WriteLevel must have been called before this
    // point.
    Constants::Reset();
    game_ = std::make_unique<InkroadGame>(dir_.path());
    engine::EngineSetup setup;
    setup.dataDir = dataDir_.path();
    setup.size = {540, 1110};
    engine::InstallEngine(engine_, setup);
    game_->PrepareLevel(engine_, 1);
    engine::LoadFirstScene(engine_, game_->BuildList(), kGameScene);
  }
  // The small tolerance absorbs the rounding that builds up in `run`. Run(kFrame) is thus exactly
  // one frame: after it `run` is 0.01667, no longer below 0.01667 - 0.0001.
  void Run(float seconds) {
    for (float run = 0.0f; run < seconds - 1e-4f; run += kFrame) {
      engine_.RunFrame(kFrame);
      // The first win time is kept, while the enemy's time moves on with each frame that ends with
      // the car still there. Both are read after the frame, so they are exact to one frame.
      if (!wonAt_ && Constants::levelComplete) wonAt_ = engine_.time().time;
      if (OtherCarsController::instance) enemyLastSeen_ = engine_.time().time;
    }
  }
  /// Draws the level's hint stroke, one point a frame, and lets go.
  void DrawHint() {
    // Works only after Start, which creates the game that supplies the stroke. A frame runs
    // between the pointer events so that each is handled by itself, and one more after letting go,
    // so callers can check the result at once. A stroke of n points takes n + 1 frames.
    engine::ScriptPlayer player(engine_);
    const std::vector<engine::Vec2> stroke = game_->HintStroke(engine_);
    player.Apply(engine::script::PointerDown{stroke.front()});
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      Run(kFrame);
      player.Apply(engine::script::PointerMove{stroke[i]});
    }
    Run(kFrame);
    player.Apply(engine::script::PointerUp{});
    Run(kFrame);
  }
  /// What each stick figure's Animator shows: "start", "lose" or "" (neither).
  std::vector<std::string> FiguresShowing() {
    // One entry per figure, in the order the world returns them. A figure with both flags set
    // counts as "lose".
    std::vector<std::string> shown;
    for (const auto* figure : engine_.world().FindObjectsOfType<CharacterController>()) {
      const auto& animator = *figure->animator;
      shown.push_back(animator.GetBool("lose") ? "lose" : animator.GetBool("start") ? "start" : "");
    }
    return shown;
  }

  // Members are destroyed in reverse order: the game goes first, then the engine, and the folders
  // they use go last.
  engine::testing::TempDir dir_, dataDir_;
  engine::Engine engine_;
  std::unique_ptr<InkroadGame> game_;
  // Empty until the level is won, so it also serves as the test for a win.
  std::optional<double> wonAt_;
  double enemyLastSeen_ = 0.0;
};

// The shelf carries the enemy high above the ground, so the player's car can pass beneath it and
// reach the flag. That lets one level show the enemy waiting, driving and being removed.
TEST_F(FigureLevelTest, TheEnemyCarWaitsForTheLineThenDrivesAndGoesTwoSecondsAfterTheWin) {
  WriteLevel(R"(
    {"name": "Shelf", "tag": "Ground", "position": [5, 6], "shape": {"box": [18, 0.5]}},
    {"name": "Enemy", "position": [12, 7.5], "components": [{"kind": "EnemyCar", "speed": 300}]},
    {"name": "Waiting", "position": [14, 0], "components": [{"kind": "StickFigure"}]},
    {"name": "Watching", "position": [15, 0], "components": [{"kind": "StickFigure", "facing": "right", "shirt": "#5AA9E6"}]})");
  Start();
  Run(0.4f);
  // A plain pointer, good only while the enemy exists. After the long run below the checks go
  // through the `instance` handle, which turns false once the car is gone.
  OtherCarsController* enemy = OtherCarsController::instance.get();
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->gameObject().tag(), "enemy_cars");
  EXPECT_FALSE(enemy->car_wheelJoint2d_front->useMotor());
  // One second has now passed without a line: the motor was off at 0.4 seconds, and by now the
  // body is held still too.
  Run(0.6f);
  EXPECT_EQ(enemy->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
  const float heldAt = enemy->transform().position().x;
  EXPECT_EQ(FiguresShowing(), (std::vector<std::string>{"start", ""})) << "only the first takes the start";

  DrawHint();
  ASSERT_TRUE(CarControllerDB::instance->carStartMoving) << "the line was accepted";
  EXPECT_EQ(enemy->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(enemy->car_wheelJoint2d_front->useMotor());
  Run(1.0f);
  EXPECT_LT(enemy->transform().position().x, heldAt - 1.5f) << "it drives left, towards the player";

  // Long enough to reach the flag and for the two seconds after the win to pass as well.
  Run(6.0f);
  ASSERT_TRUE(wonAt_) << "the car took the flag";
  EXPECT_FALSE(OtherCarsController::instance);
  // Compares the last frame that saw the enemy with the frame of the win, allowing two frames,
  // about 0.033 seconds, either way.
  EXPECT_NEAR(enemyLastSeen_ - *wonAt_, 2.0, 2.0 * kFrame);
  EXPECT_EQ(FiguresShowing(), (std::vector<std::string>{"start", ""}));
}

// The enemy stands at x = 2, between the start at -11 and the flag at 12, so the player's car
// meets it before it can win. Unlike the start, which one figure takes, losing reaches both.
TEST_F(FigureLevelTest, RunningIntoTheEnemyCarBreaksThePlayersCarAndEveryFigureLoses) {
  WriteLevel(R"(
    {"name": "Enemy", "position": [2, 1.2], "components": [{"kind": "EnemyCar"}]},
    {"name": "Waiting", "position": [14, 0], "components": [{"kind": "StickFigure"}]},
    {"name": "Watching", "position": [15, 0], "components": [{"kind": "StickFigure"}]})");
  Start();
  Run(1.0f);
  DrawHint();
  Run(4.0f);
  EXPECT_FALSE(wonAt_);
  ASSERT_TRUE(CarControllerDB::instance);
  EXPECT_TRUE(CarControllerDB::instance->isCarLose);
  EXPECT_TRUE(CharacterController::levelEnded);
  EXPECT_EQ(FiguresShowing(), (std::vector<std::string>{"lose", "lose"}));
}

TEST_F(FigureLevelTest, ThePlayersCarRunsBothWinSequencesAndTheLevelCompleteFlowOnce) {
  WriteLevel(R"({"name": "Waiting", "position": [14, 0], "components": [{"kind": "StickFigure"}]})");
  Start();
  Run(1.0f);
  // A handle rather than a pointer, because the car is destroyed during the test and the handle
  // must report that afterwards. This component sits on the same object as CarControllerDB.
  engine::Handle<CarControler> second(CarControllerDB::instance->GetComponent<CarControler>());
  ASSERT_TRUE(second);
  DrawHint();
  // Stops on the frame of the win, or after 600 frames, which is 10 seconds. The car still exists
  // then, so its playOnce can be read before the next run removes it.
  for (int frame = 0; frame < 600 && !wonAt_; ++frame) Run(kFrame);
  ASSERT_TRUE(wonAt_);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->playOnce) << "both took the flag";
  Run(2.5f);
  EXPECT_FALSE(second) << "the car is gone";
  EXPECT_EQ(Constants::TryCount, 1) << "one level-complete flow";
  EXPECT_TRUE(Game_scneManager::instance->levelCompletePanel->activeSelf());
  EXPECT_FALSE(Game_scneManager::instance->levelFailedPanel->activeSelf());
}

// The gate is 4 tall around y = 3, so it spans 1 to 5 and leaves the first unit above the ground
// open. As a trigger it does not stop the car.
TEST_F(FigureLevelTest, ALayerElevenTriggerTheCarDrivesThroughHitsTheDriversHead) {
  WriteLevel(R"({"name": "Gate", "layer": 11, "position": [-4, 3], "shape": {"box": [0.4, 4]}, "collider": "trigger",
                 "body": {"type": "kinematic"}})");
  Start();
  Run(1.0f);
  // Declared before the listener that writes to it by reference, so it is destroyed after it.
  std::vector<std::string> lines;
  const auto listening = engine::Log::Listen([&lines](const nlohmann::json& event) {
    if (event["ev"] == "log") lines.push_back(event["text"]);
  });
  DrawHint();
  Run(3.0f);
  EXPECT_FALSE(wonAt_);
  ASSERT_TRUE(CarControllerDB::instance);
  EXPECT_TRUE(CarControllerDB::instance->isCarLose);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Head destroy call by :Gate"), lines.end());
  EXPECT_FALSE(CharacterController::levelEnded) << "a head hit is no crash into an obstacle";
}

TEST_F(FigureLevelTest, ABadSettingNamesTheFileAndThePlace) {
  struct Case {
    const char* component;
    const char* error;
  };
  // The last case gives only the place, so the wording of its message is left open.
  for (const Case& c : {Case{R"({"kind": "EnemyCar", "facing": "up"})", "$.objects[4].components[0].facing: must be \"left\" or \"right\""},
                        Case{R"({"kind": "EnemyCar", "speed": 0})", "$.objects[4].components[0].speed: must be positive"},
                        Case{R"({"kind": "StickFigure", "size": 2})", "$.objects[4].components[0]"}}) {
    SCOPED_TRACE(c.component);
    // Opening the file again truncates it, so each case replaces the level of the one before.
    WriteLevel(std::string(R"({"name": "Thing", "components": [)") + c.component + "]}");
    const std::string error = ReadError();
    EXPECT_NE(error.find("level.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace game::content
