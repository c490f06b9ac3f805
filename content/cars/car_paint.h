#pragma once
// The ink of the cars and figures: every part is a vector shape edged in one dark colour.

#include "engine/object/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game::content {

inline const engine::Color kInk = engine::Color::FromRgba8(0x2E2A3CFF);  ///< edges, eyes, tyres, spokes

/// A sprite renderer on `object` drawing `sprite` in `color` at `order`, edged `outline` world units in ink.
engine::SpriteRenderer& Paint(engine::Object& object, engine::Sprite sprite, engine::Color color, int order,
                              float outline);

}  // namespace game::content
