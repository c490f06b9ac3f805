#pragma once
// The hint and the tutorials on the game screen, in the game's flat style. Buttons and hands have
// their own object names, so that scripts and tests can find them:
//
//   HintControl        hidden as authored; the level flow shows it above level 2
//     HintButton       the hint button (free once after a failure, else for a rewarded ad)
//     HintHand         points at the button while the free hint waits
//   HintTraceHand      under the placed level's hint: traces its stroke over the dots
//   TutorialOverlay    levels 1, 2 and 8: a hand drawing the level's stroke; any press removes it
//
// Both traced strokes are the placed level's own hint stroke, the one its checks play.

#include <memory>
#include <vector>

#include "content/game_configuration.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/flow/game_scne_manager.h"

namespace game::content {

/// The hint stroke of the level the loader has placed, in the level's own space; nullptr before
/// a level is placed.
const std::vector<engine::Vec2>* PlacedHintStroke(const GameConfiguration& configuration);

/// The flat pointing hand: the index finger up, its tip at the origin, about one unit tall.
engine::Sprite HandSprite();
/// The pointing hand in skin colour, outlined, as the interface shows it beside a button (110x150).
std::shared_ptr<const engine::Texture> HandPicture();

/// Adds the hint control to `canvas` and wires its button and hand into `manager`.
void AddHintControl(engine::Object& canvas, game::Game_scneManager& manager);

/// Adds the tutorial overlay (wired into `manager` for levels 1, 2 and 8) and what gives it and
/// the hint's tracing hand the placed level's stroke once the level loader has placed it.
void AddStrokeGuides(engine::Scene& scene, const GameConfiguration& configuration, game::Game_scneManager& manager);

}  // namespace game::content
