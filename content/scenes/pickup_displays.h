#pragma once
// What the game scene shows of the pick-ups: the in-level coin counter that picked-up coins fly
// to, the saved-coins display of the level-complete panel, and the key display that slides in
// from the right with its three slots when a key is picked up.

#include "engine/object/object.h"
#include "game/flow/game_scne_manager.h"

namespace game::content {

/// The in-level coin counter (saved balance plus this attempt's coins) at the top left of
/// `canvas`, its coin icon the manager's coin point; and the key display at the right edge.
void AddPickupDisplays(engine::Object& canvas, game::Game_scneManager& manager);

/// The saved-coins display on the level-complete panel, where the in-level counter sits, so that
/// it covers that counter (whose sum counts this attempt's coins twice once they are committed).
void AddSavedCoinDisplay(engine::Object& completePanel, game::Game_scneManager& manager);

}  // namespace game::content
