#pragma once
// The main menu's drawing demonstration, in the world under the menu's buttons: a car drives up
// to a gap, a pencil runs ahead and draws the line across it, the car waits, drives over the
// line and on; then both start again (MenuCarControl, DrawLineAnim).

#include "engine/object/scene.h"

namespace game::content {

void AddMenuDemo(engine::Scene& scene);

}  // namespace game::content
