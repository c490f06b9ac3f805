#pragma once
// Draws a sprite at its object's world placement (position, rotation, scale), tinted by `color`.

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;             ///< nothing is drawn without one
  Color color{1, 1, 1, 1};   ///< multiplies the sprite; alpha is the opacity
  float outlineWidth = 0.0f;  ///< world units; vector shapes only
  Color outlineColor{0.16f, 0.16f, 0.2f, 1.0f};

  void Draw(const RenderView& view) override;
};

/// Adds a sprite renderer to `object` drawing `sprite` in `color` at `sortingOrder`, edged by
/// `outlineWidth` world units (0: no edge) of the default outline colour.
SpriteRenderer& AddSprite(Object& object, Sprite sprite, Color color, int sortingOrder, float outlineWidth = 0.0f);

}  // namespace engine
