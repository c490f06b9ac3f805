#pragma once
// The daily reward on the game screen, built in code in the flat style:
//
//   DailyRewardButton     a gift under the coin counter, with its timer ("Ready" or the time left)
//   the reward panel      a white card over the level: the gift that opens, the rays and the won
//                         item or coins, the time left, DailyGetNowButton (an ad),
//                         DailyGetRewardButton (free when ready), DailyX2Button (an ad, coins only)
//                         and DailyNoThanksButton

#include "engine/object/object.h"
#include "engine/object/scene.h"

namespace game::content {

/// Adds the button and its timer to the game screen's `canvas` and the panel on a canvas of its own.
void AddDailyReward(engine::Scene& scene, engine::Object& canvas);

}  // namespace game::content
