#pragma once
// The rewards on the level-complete panel, built in code in the flat style:
//
//   the coins earned      "+10" with a coin, and the coins that fly from it to the saved counter
//   the gift bar          five ticks filling over five won levels (GiftCheckTab)
//   the multiplier bar    ×1 ×3 ×5 ×3 ×1 under a sweeping arrow, MultiplierGetButton
//   the gift card         over the panel when the bar is full: GiftClaimButton (an ad), GiftSkipButton,
//                         and one display per gift (two cars, two pages, two line colours)

#include "engine/object/object.h"
#include "engine/ui/rect_transform.h"

namespace game::content {

/// Adds the rewards to the complete panel's `card` (the panel itself is `panel`, the card's
/// backdrop) and the gift card to `panels`, the flow panels' canvas; the coins fly to `counter`.
void AddLevelRewards(engine::Object& panel, engine::Object& card, engine::Object& panels,
                     engine::RectTransform& counter);

}  // namespace game::content
