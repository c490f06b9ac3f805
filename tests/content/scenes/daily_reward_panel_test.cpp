#include "content/scenes/daily_reward_panel.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "game/state/preference_manager.h"
#include "game/state/saved_time.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace game::content {
namespace {

class DailyRewardPanelTest : public testing::GameSceneTest {};

TEST_F(DailyRewardPanelTest, AWaitWithADayCountFitsTheGameScreensTimerTabOnOneLine) {
  // The last claim a day ahead of the clock (the clock was set back): the wait reads 1.04:59:59
  // (or a little less, on the real clock of a slow machine).
  PreferenceManager::SetRewardStatus(0);
  const auto now = engine_.services().Get<engine::Clock>().now();
  PreferenceManager::SetLastSavedTime(PackSavedTime(std::chrono::time_point_cast<Ticks>(now + std::chrono::hours(24))));
  Start();
  PixelAt(0, 0);  // draws the screen once
  const engine::Object* timer = scene().Find("DailyRewardTimer");
  ASSERT_NE(timer, nullptr);
  const auto* label = timer->GetComponent<engine::Text>();
  ASSERT_TRUE(label->text.starts_with("1.04:59:")) << label->text;
  ASSERT_NE(label->texture(), nullptr);
  // The tab is 260 by 64 canvas units: 130 by 32 pixels on this half-size screen.
  EXPECT_LE(label->texture()->width(), 130);
  EXPECT_LE(label->texture()->height(), 32) << "the text broke onto a second line";
}

}  // namespace
}  // namespace game::content
