#pragma once
// A stick figure standing in a level, the person waiting at the flag or a bystander: a round
// head, a narrow body and thin limbs with dark outlines, about 2.4 units tall, drawn at the
// level's own sorting orders (below the cars). It carries the CharacterController that shows
// its start and lose animations.
//
// The template's root is where the figure stands (its feet); the figure itself is its child
// "Figure", hip at the legs' height, with the limbs of figure_drawing.h.

#include "engine/base/math.h"
#include "engine/object/prefab.h"

namespace game::content {

struct StickFigureSettings {
  bool facingLeft = true;  ///< towards a player coming from the left
  engine::Color shirt = engine::Color::FromRgba8(0xF2668BFF);
};

engine::Prefab StickFigurePrefab(const StickFigureSettings& settings = {});

}  // namespace game::content
