#pragma once
// The level flow's interface in the game scene, built in code in the flat style: the in-level
// buttons (replay, pause, skip), and on a canvas above them the level-complete (with the saved
// coins), level-failed and pause panels. Every button has its own object name, so that
// scripts can press it:
//
//   in the level       PauseButton, ReplayButton, SkipLevelButton
//   LevelCompletePanel NextLevelButton, HomeButton, MultiplierGetButton
//   GiftPanel          GiftClaimButton, GiftSkipButton (over the complete panel once the gift bar is full)
//   LevelFailedPanel   RestartButton, SkipButton, FailedHomeButton
//   PausePanel         ResumeButton, PauseHomeButton
//
// The result panels start hidden; the manager opens them. Each has an empty framed area,
// "Screenshot" and "Screenshot2", where the final frame of the attempt is shown.

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/flow/game_scne_manager.h"

namespace game::content {

inline constexpr int kFlowPanelsSortingOrder = 100;  ///< over the game's own canvas, under the toast

/// Adds the in-level buttons to `canvas` and the panels on a canvas of their own, and wires both
/// into `manager`. Answers the in-level replay button (hidden until the player starts drawing).
engine::Object& AddFlowInterface(engine::Scene& scene, engine::Object& canvas, game::Game_scneManager& manager);

}  // namespace game::content
