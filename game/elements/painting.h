#pragma once
// The level elements' pictures are sprite renderers (engine::AddSprite), most with a dark edge.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

inline const engine::Color kWarningYellow{0.99f, 0.8f, 0.13f, 1.0f};  ///< the stripes of what hurts
inline const engine::Color kSteel{0.86f, 0.88f, 0.93f, 1.0f};        ///< blades and spikes
inline const engine::Color kDangerRed{0.86f, 0.12f, 0.12f, 1.0f};      ///< the marks of what hurts

/// Marks the shape `look` draws as one that hurts the driver's head: a red edge and steel barbs
/// hanging from it, so that what hangs over the road (the laundry on its line) reads as dangerous.
void MarkHurtsHead(engine::SpriteRenderer& look);
/// Spikes `size` wide and tall standing on the x axis, on a thin common base.
std::vector<engine::Vec2> SpikesOutline(engine::Vec2 size);
/// A ring between radii `outer` and `inner` around the origin.
engine::Sprite Ring(float outer, float inner);
/// A child of `parent` named `name` at `at` in its space, turned by `degrees`: one part of a picture.
engine::Object& Part(engine::Object& parent, const std::string& name, engine::Vec2 at, float degrees = 0.0f);
/// An edge of `width` world units in `color` around the renderer's shape.
void Outline(engine::SpriteRenderer& renderer, engine::Color color, float width);

}  // namespace game
