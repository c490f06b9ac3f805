#pragma once
// The level elements' pictures are sprite renderers (engine::AddSprite), most with a dark edge.

#include "engine/base/math.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// An edge of `width` world units in `color` around the renderer's shape.
void Outline(engine::SpriteRenderer& renderer, engine::Color color, float width);

}  // namespace game
