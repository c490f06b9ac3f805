#pragma once
// The paint of the cars and figures: every part is a vector shape edged in the game's ink.

#include "engine/object/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/state/palette.h"

namespace game::content {

/// A sprite renderer on `object` drawing `sprite` in `color` at `order`, edged `outline` world units in ink.
engine::SpriteRenderer& Paint(engine::Object& object, engine::Sprite sprite, engine::Color color, int order,
                              float outline);

}  // namespace game::content
