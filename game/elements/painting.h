#pragma once
// Painting the level elements' templates: each picture is a sprite renderer on an object of the
// template, most with a dark outline.

#include "engine/base/math.h"
#include "engine/object/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// A sprite renderer on `object` showing `sprite` in `color`, drawn in `order`.
engine::SpriteRenderer& Paint(engine::Object& object, engine::Sprite sprite, engine::Color color, int order);
/// An edge of `width` world units in `color` around the renderer's shape.
void Outline(engine::SpriteRenderer& renderer, engine::Color color, float width);

}  // namespace game
