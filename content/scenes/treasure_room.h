#pragma once
// The treasure room of the game scene, built in code in the flat style: a white card over the
// level with the row of three keys, the preview of the hidden prize and a 3×3 grid of chests
// (TreasureChest0 … TreasureChest8, left to right, top to bottom) that open with a jolt and show
// their coins or the prize; TreasureGetKeysButton (an ad, once the keys are spent) and
// TreasureNoThanksButton (also Esc; Enter or Space get the keys once offered). The room starts
// hidden; the level flow opens it with three saved keys.

#include "engine/object/scene.h"
#include "game/flow/game_scne_manager.h"

namespace game::content {

/// Adds the room on a canvas of its own and hands it to `manager`.
void AddTreasureRoom(engine::Scene& scene, game::Game_scneManager& manager);

}  // namespace game::content
