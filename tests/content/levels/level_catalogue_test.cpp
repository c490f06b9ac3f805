/*
 * Loads the game's level catalogue and places its levels one after another in a single live scene,
 * checking the start point, the hint and the win flag of each. Physics and rendering are installed
 * before the scene loads. After a level is destroyed, a frame runs before the next one is placed.
 */
#include "content/levels/level_catalogue.h"

#include <gtest/gtest.h>

#include "engine/physics/install_physics.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

namespace game::content {
namespace {

TEST(LevelCatalogue, EveryAuthoredLevelLoadsWithItsStartHintAndFlag) {
  const game::GameLevelSettings catalogue = LoadLevelCatalogue(INKROAD_CONTENT_DIR).settings;
  ASSERT_FALSE(catalogue.game_levels.empty());
  engine::Engine engine;
  engine::InstallPhysics(engine);
  engine::InstallRender(engine, {.width = 108, .height = 222});
  engine::Scene* scene = nullptr;
  engine.scenes().SetBuildList({{"levels", [&](engine::Scene& s) { scene = &s; }}});
  engine.scenes().LoadScene("levels");
  engine.RunFrame(1.0f / 60.0f);
  for (const game::Level& level : catalogue.game_levels) {
    engine::Object& placed = scene->Instantiate(level.levelPrefab);
    // Stops the test before child(0) and child(1) are read from a level too small to hold a start
    // point, a hint and one thing more.
    ASSERT_GE(placed.childCount(), 3u) << level.level_name;
    EXPECT_EQ(placed.child(0).childCount(), 0u) << level.level_name << ": the start point is empty";
    EXPECT_FALSE(placed.child(1).activeSelf()) << level.level_name << ": the hint is hidden";
    bool hasFlag = false;
    for (std::size_t i = 0; i < placed.childCount(); ++i) hasFlag = hasFlag || placed.child(i).CompareTag("Win_Flag");
    EXPECT_TRUE(hasFlag) << level.level_name;
    engine::Destroy(placed);
    engine.RunFrame(1.0f / 60.0f);
  }
}

}  // namespace
}  // namespace game::content
